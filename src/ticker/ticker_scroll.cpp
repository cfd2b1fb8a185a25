#include "ticker/ticker_scroll.h"

#include "ticker/ticker_text.h"

namespace karvelo {

std::string TickerScroll::Step(const std::string& text, size_t fit) {
  if (fit >= text.size()) return text;

  if (position_ > text.size()) position_ = 0;
  std::string drawn = text.substr(position_);
  // Never let the strip run empty: the end of the text is followed by its beginning.
  if (drawn.size() < fit) drawn += kTickerSeparator + text;
  if (++position_ == text.size()) position_ = 0;
  return drawn;
}

}  // namespace karvelo
