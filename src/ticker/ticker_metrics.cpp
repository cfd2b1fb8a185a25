#include "ticker/ticker_metrics.h"

#include <algorithm>

namespace karvelo {

size_t TickerMetrics::FittingCharacters(std::string_view text) const {
  int width = 0;
  size_t fit = 0;
  // Zero-width characters count as one pixel, so the count stays within the strip.
  while (fit < text.size() && (width += std::max(1, WidthOf(text[fit]))) <= stripWidth) ++fit;
  return fit;
}

}  // namespace karvelo
