#pragma once
#include <cstddef>
#include <string>

#include "ticker/ticker_metrics.h"

namespace karvelo {

// Moves a text through a strip one character per step when it does not fit.
// The position survives changes of the text, so a rebuilt text scrolls on
// where the old one was; a text that became shorter than the position starts
// again at its beginning.
class TickerScroll {
 public:
  // The text to draw for this step, given how many leading characters of
  // `text` fit into the strip: from the position to the end of the text, and
  // when fewer than `fit` characters remain there, the separator and the text
  // again. A text that fits is drawn whole and unmoved.
  std::string Step(const std::string& text, size_t fit) { return Step(text, fit, nullptr); }

  // The same step, but of the drawn text only the characters that reach into
  // the strip (with room for kerning), so that its cost does not grow with the
  // length of the text.
  std::string Step(const std::string& text, const TickerMetrics& metrics) {
    return Step(text, metrics.FittingCharacters(text), &metrics);
  }

  // Index of the first character drawn by the next step of a text that does not fit.
  size_t position() const { return position_; }

 private:
  // `shown` null: the whole drawn text.
  std::string Step(const std::string& text, size_t fit, const TickerMetrics* shown);

  size_t position_ = 0;
};

}  // namespace karvelo
