#pragma once
#include <algorithm>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/resources.h"
#include "screen/png_io.h"
#include "ui/button_pictures.h"

namespace karvelo::test {

// Pixel checks of the main window's screenshots, for either toolkit.

// A picture of res/ by resource number (res/ui/<number>.png).
inline Bitmap Picture(int number) { return DecodePng(platform::EmbeddedResource(PictureResourceName(number))); }

// Copies `picture`, from its row `fromRow` down, onto `canvas` at `at`.
inline void Compose(Bitmap& canvas, const Bitmap& picture, Point at, int fromRow = 0) {
  for (int y = fromRow; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int cx = at.x + x;
      const int cy = at.y + y - fromRow;
      if (cx >= 0 && cy >= 0 && cx < canvas.width && cy < canvas.height) canvas.at(cx, cy) = picture.at(x, y);
    }
  }
}

// Pixels where the two pictures differ, outside the ignored rectangles; a
// size mismatch counts every pixel.
inline int CountDifferences(const Bitmap& shot, const Bitmap& expected, const std::vector<WindowRect>& ignored = {}) {
  if (shot.width != expected.width || shot.height != expected.height) return shot.width * shot.height;
  int differing = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      const bool skip = std::any_of(ignored.begin(), ignored.end(), [&](const WindowRect& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      });
      if (!skip && (shot.at(x, y) & 0xFFFFFF) != (expected.at(x, y) & 0xFFFFFF)) ++differing;
    }
  }
  return differing;
}

// Pixels darker than mid-grey inside `area`: drawn text.
inline int DarkPixels(const Bitmap& shot, const WindowRect& area) {
  int dark = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, shot.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, shot.width); ++x) {
      const uint32_t c = shot.at(x, y);
      if (RedOf(c) + GreenOf(c) + BlueOf(c) < 3 * 128) ++dark;
    }
  }
  return dark;
}

// Pixels of the hint mark's bright red inside its 23 x 23 box at `corner`.
inline int MarkPixels(const Bitmap& shot, Point corner) {
  int red = 0;
  for (int y = corner.y; y < corner.y + 23; ++y) {
    for (int x = corner.x; x < corner.x + 23; ++x) {
      if (x >= 0 && y >= 0 && x < shot.width && y < shot.height && (shot.at(x, y) & 0xFFFFFF) == 0xFF2020) ++red;
    }
  }
  return red;
}

}  // namespace karvelo::test
