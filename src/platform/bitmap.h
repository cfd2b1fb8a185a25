#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace karvelo {

// A captured or loaded picture in the platform's capture format: rows top-down,
// pixels as 32-bit values 0x00RRGGBB (the X11 24/32-bit ZPixmap layout on
// little-endian machines). `depth` is the display depth it came from (24 for a
// true-colour screen, 8 for an indexed one); when depth <= 8 the picture also
// carries its palette and `pixels` hold palette indices.
struct Bitmap {
  int32_t width = 0;
  int32_t height = 0;
  int32_t depth = 24;
  std::vector<uint32_t> pixels;   // width * height values, row-major from the top
  std::vector<uint32_t> palette;  // 0x00RRGGBB entries, only for depth <= 8

  Bitmap() = default;
  Bitmap(int32_t w, int32_t h, uint32_t fill = 0)
      : width(w), height(h), pixels(w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0, fill) {}

  bool empty() const { return width <= 0 || height <= 0; }
  uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t& at(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}
constexpr uint8_t RedOf(uint32_t c) { return static_cast<uint8_t>(c >> 16); }
constexpr uint8_t GreenOf(uint32_t c) { return static_cast<uint8_t>(c >> 8); }
constexpr uint8_t BlueOf(uint32_t c) { return static_cast<uint8_t>(c); }

}  // namespace karvelo
