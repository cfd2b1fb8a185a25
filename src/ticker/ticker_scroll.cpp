#include "ticker/ticker_scroll.h"

#include <algorithm>
#include <string_view>

#include "ticker/ticker_text.h"

namespace karvelo {
namespace {

// Collects drawn characters up to the strip's right edge when the metrics are
// given, else all of them.
class DrawnText {
 public:
  explicit DrawnText(const TickerMetrics* shown)
      : shown_(shown), room_(shown ? shown->stripWidth + shown->stripWidth / 4 : 0) {}

  // Appends what is shown of `part`; false once the strip is full.
  bool Add(std::string_view part) {
    if (!shown_) {
      text_ += part;
      return true;
    }
    for (const char c : part) {
      if (width_ >= room_) return false;
      text_ += c;
      width_ += std::max(1, shown_->WidthOf(c));  // zero-width characters still end the strip
    }
    return width_ < room_;
  }
  std::string Take() { return std::move(text_); }

 private:
  const TickerMetrics* shown_;
  int room_;
  int width_ = 0;
  std::string text_;
};

}  // namespace

std::string TickerScroll::Step(const std::string& text, size_t fit, const TickerMetrics* shown) {
  DrawnText drawn(shown);
  if (fit >= text.size()) {
    drawn.Add(text);
    return drawn.Take();
  }

  if (position_ > text.size()) position_ = 0;
  const std::string_view rest = std::string_view(text).substr(position_);
  // Never let the strip run empty: the end of the text is followed by its beginning.
  if (drawn.Add(rest) && rest.size() < fit && drawn.Add(kTickerSeparator)) drawn.Add(text);
  if (++position_ == text.size()) position_ = 0;
  return drawn.Take();
}

}  // namespace karvelo
