#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"

namespace karvelo {

// PNG files to and from bitmaps (stb). Decoded pictures are depth 24, their
// transparent parts composited onto black; indexed bitmaps are written with
// their palette colours resolved. Failures give an empty bitmap or false,
// never an exception.
Bitmap DecodePng(std::string_view bytes);
Bitmap ReadPngFile(const std::string& path);
std::string EncodePng(const Bitmap& bitmap);
bool WritePngFile(const std::string& path, const Bitmap& bitmap);

// A picture with its alpha channel kept, for art drawn over other pictures:
// `pixels` as they are (not composited), `alpha` one byte per pixel, 0 = clear.
struct PngWithAlpha {
  Bitmap pixels;
  std::vector<uint8_t> alpha;
};
PngWithAlpha DecodePngWithAlpha(std::string_view bytes);

}  // namespace karvelo
