#pragma once
#include <cstdint>

namespace karvelo {

// A rectangle of the screen reader: left, top, right, bottom with right and
// bottom inclusive, so it covers (right - left + 1) x (bottom - top + 1) pixels.
// (Platform window rectangles, exclusive, are WindowRect.)
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int64_t width() const { return int64_t{right} - left + 1; }
  int64_t height() const { return int64_t{bottom} - top + 1; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace karvelo
