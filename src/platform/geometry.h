#pragma once
#include <cstdint>

namespace karvelo {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A platform window rectangle: right and bottom are exclusive, so the width is
// right - left. The screen reader's own rectangles (inclusive) are a separate
// type in screen/.
struct WindowRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

}  // namespace karvelo
