#pragma once
#include <algorithm>
#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "ticker/ticker_metrics.h"
#include "ticker/ticker_record.h"
#include "ticker/ticker_scroll.h"

namespace karvelo {

// What the ticker strip shows, driven by its two ticks: the scroll tick
// (every 150 ms) moves the text, the one-second tick selects the messages
// afresh. Toolkit-free; the strip window measures its font once (SetMetrics)
// and draws what OnScrollTick returns.
class TickerStripModel {
 public:
  static constexpr unsigned kScrollPeriodMs = 150;
  static constexpr unsigned kSelectionPeriodMs = 1000;

  // Pixel height of the strip's font: small enough to fit the strip.
  static constexpr int FontPixels(int stripHeight) { return std::max(8, stripHeight * 3 / 4); }

  // Selects the first text (second 0). The strip is shown only when that text
  // is not empty; a strip that starts hidden stays hidden.
  TickerStripModel(std::vector<std::string> tags, TickerRecords records, std::time_t now);

  const std::string& currentText() const { return currentText_; }

  // The one-second tick: selects the text for the current second count, then
  // counts the second. False when nothing is left: the strip closes for good.
  bool OnSecondTick(std::time_t now);

  // The strip's width and its font's character widths, once the strip window
  // exists (and again when its size or font changes).
  void SetMetrics(const TickerMetrics& metrics) { metrics_ = metrics; }

  // The scroll tick: the text to draw at the strip's left edge, only as much
  // as reaches into the strip. Costs the same for any length of text.
  std::string OnScrollTick() { return scroll_.Step(currentText_, metrics_); }

 private:
  std::vector<std::string> tags_;
  TickerRecords records_;
  std::string currentText_;
  int secondsCount_ = 0;
  TickerMetrics metrics_;
  TickerScroll scroll_;
};

}  // namespace karvelo
