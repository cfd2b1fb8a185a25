#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/bitmap.h"

namespace karvelo::test {

// A depth-24 bitmap drawn as text: one character per pixel, rows top-down,
// colours from the legend (characters it lacks give black).
inline Bitmap PixelArt(const std::vector<std::string>& rows, const std::map<char, uint32_t>& legend) {
  const int32_t height = static_cast<int32_t>(rows.size());
  const int32_t width = rows.empty() ? 0 : static_cast<int32_t>(rows.front().size());
  Bitmap out(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width && x < static_cast<int32_t>(rows[y].size()); ++x) {
      const auto it = legend.find(rows[y][x]);
      out.at(x, y) = it == legend.end() ? 0 : it->second;
    }
  }
  return out;
}

// An indexed bitmap of the given depth: pixel values are palette indices.
inline Bitmap IndexedBitmap(int32_t width, int32_t height, int32_t depth, std::vector<uint32_t> palette,
                            std::vector<uint32_t> indices) {
  Bitmap out(width, height);
  out.depth = depth;
  out.palette = std::move(palette);
  out.pixels = std::move(indices);
  return out;
}

}  // namespace karvelo::test
