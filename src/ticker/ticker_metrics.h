#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace karvelo {

// The strip's width and the pixel width of each 8-bit character in its font
// (a feed byte is the Latin-1 character of its value), measured once by the
// strip window, so that a scroll step never measures the text: it then costs
// the same for a short and a very long text.
struct TickerMetrics {
  int stripWidth = 0;
  std::array<int, 256> glyphWidths{};

  int WidthOf(char c) const { return glyphWidths[static_cast<unsigned char>(c)]; }

  // How many leading characters of `text` fit into the strip's width (a
  // zero-width character taken as one pixel wide).
  size_t FittingCharacters(std::string_view text) const;
};

}  // namespace karvelo
