#pragma once
#include <cstddef>
#include <string>

namespace karvelo {

// Moves a text through a strip one character per step when it does not fit.
// The position survives changes of the text, so a rebuilt text scrolls on
// where the old one was; a text that became shorter than the position starts
// again at its beginning.
class TickerScroll {
 public:
  // The text to draw for this step, given how many leading characters of
  // `text` fit into the strip. A text that fits is drawn whole and unmoved.
  std::string Step(const std::string& text, size_t fit);

  // Index of the first character drawn by the next step of a text that does not fit.
  size_t position() const { return position_; }

 private:
  size_t position_ = 0;
};

}  // namespace karvelo
