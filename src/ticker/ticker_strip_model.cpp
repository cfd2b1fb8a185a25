#include "ticker/ticker_strip_model.h"

#include "ticker/ticker_text.h"

namespace karvelo {

TickerStripModel::TickerStripModel(std::vector<std::string> tags, TickerRecords records, std::time_t now)
    : tags_(std::move(tags)), records_(std::move(records)) {
  currentText_ = BuildTickerText(records_, tags_, secondsCount_, now);
}

bool TickerStripModel::OnSecondTick(std::time_t now) {
  currentText_ = BuildTickerText(records_, tags_, secondsCount_, now);
  ++secondsCount_;
  return !currentText_.empty();
}

}  // namespace karvelo
