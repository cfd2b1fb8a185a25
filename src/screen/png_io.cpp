#include "screen/png_io.h"

#include "screen/bitmap_color.h"

#include <png.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace karvelo {
namespace {

Bitmap FinishRead(png_image& image) {
  image.format = PNG_FORMAT_RGB;
  const size_t rowBytes = PNG_IMAGE_ROW_STRIDE(image);
  std::vector<uint8_t> rgb(PNG_IMAGE_BUFFER_SIZE(image, rowBytes));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), static_cast<png_int_32>(rowBytes), nullptr)) {
    png_image_free(&image);
    return {};
  }
  Bitmap out(static_cast<int32_t>(image.width), static_cast<int32_t>(image.height));
  for (int32_t y = 0; y < out.height; ++y) {
    const uint8_t* row = rgb.data() + static_cast<size_t>(y) * rowBytes;
    for (int32_t x = 0; x < out.width; ++x) out.at(x, y) = Rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
  }
  return out;
}

// Packs the bitmap as top-down RGB rows for libpng.
std::vector<uint8_t> RgbRows(const Bitmap& bitmap) {
  std::vector<uint8_t> rgb(static_cast<size_t>(bitmap.width) * bitmap.height * 3);
  size_t i = 0;
  for (int32_t y = 0; y < bitmap.height; ++y) {
    for (int32_t x = 0; x < bitmap.width; ++x) {
      const uint32_t c = BitmapColorAt(bitmap, x, y);
      rgb[i++] = RedOf(c);
      rgb[i++] = GreenOf(c);
      rgb[i++] = BlueOf(c);
    }
  }
  return rgb;
}

png_image WriteHeader(const Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width);
  image.height = static_cast<png_uint_32>(bitmap.height);
  image.format = PNG_FORMAT_RGB;
  return image;
}

bool Writable(const Bitmap& bitmap) {
  return !bitmap.empty() && bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * bitmap.height;
}

}  // namespace

Bitmap DecodePng(std::string_view bytes) {
  if (bytes.empty()) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  return FinishRead(image);
}

Bitmap ReadPngFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodePng(bytes);
}

std::string EncodePng(const Bitmap& bitmap) {
  if (!Writable(bitmap)) return {};
  const std::vector<uint8_t> rgb = RgbRows(bitmap);
  png_image image = WriteHeader(bitmap);
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
  std::string out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

bool WritePngFile(const std::string& path, const Bitmap& bitmap) {
  const std::string bytes = EncodePng(bitmap);
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace karvelo
