#pragma once
#include <cstdint>
#include <vector>

namespace karvelo::test {

// Screen pixels (0x00RRGGBB, rows from the top) of a rectangle, read straight
// from the X server; empty when the display cannot be read.
std::vector<uint32_t> ScreenPixels(int x, int y, int width, int height);

}  // namespace karvelo::test
