#pragma once
#include <string>
#include <string_view>

#include "platform/bitmap.h"

namespace karvelo {

// PNG files to and from bitmaps (libpng). Decoded pictures are depth 24;
// indexed bitmaps are written with their palette colours resolved. Failures
// give an empty bitmap or false, never an exception.
Bitmap DecodePng(std::string_view bytes);
Bitmap ReadPngFile(const std::string& path);
std::string EncodePng(const Bitmap& bitmap);
bool WritePngFile(const std::string& path, const Bitmap& bitmap);

}  // namespace karvelo
