#include "screen/png_io.h"

#include "screen/bitmap_color.h"

// The one PNG codec of both editions: header-only, so the Windows build needs
// no library that Debian lacks for mingw.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace karvelo {
namespace {

// Packs the bitmap as top-down RGB rows for the encoder.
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

bool Writable(const Bitmap& bitmap) {
  return !bitmap.empty() && bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * bitmap.height;
}

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint8_t OverBlack(uint8_t value, uint8_t alpha) { return static_cast<uint8_t>((value * alpha + 127) / 255); }

}  // namespace

PngWithAlpha DecodePngWithAlpha(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > INT_MAX) return {};
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, &channels, 4),
      &stbi_image_free);
  if (!rgba) return {};
  PngWithAlpha out;
  out.pixels = Bitmap(width, height);
  out.alpha.resize(out.pixels.pixels.size());
  for (size_t i = 0; i < out.pixels.pixels.size(); ++i) {
    const stbi_uc* p = rgba.get() + 4 * i;
    out.pixels.pixels[i] = Rgb(p[0], p[1], p[2]);
    out.alpha[i] = p[3];
  }
  return out;
}

Bitmap DecodePng(std::string_view bytes) {
  PngWithAlpha decoded = DecodePngWithAlpha(bytes);
  for (size_t i = 0; i < decoded.alpha.size(); ++i) {
    const uint8_t alpha = decoded.alpha[i];
    if (alpha == 0xFF) continue;
    const uint32_t c = decoded.pixels.pixels[i];
    decoded.pixels.pixels[i] = Rgb(OverBlack(RedOf(c), alpha), OverBlack(GreenOf(c), alpha), OverBlack(BlueOf(c), alpha));
  }
  return std::move(decoded.pixels);
}

Bitmap ReadPngFile(const std::string& path) { return DecodePng(ReadFile(path)); }

std::string EncodePng(const Bitmap& bitmap) {
  if (!Writable(bitmap)) return {};
  const std::vector<uint8_t> rgb = RgbRows(bitmap);
  std::string out;
  if (!stbi_write_png_to_func(&AppendBytes, &out, bitmap.width, bitmap.height, 3, rgb.data(), bitmap.width * 3)) {
    return {};
  }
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
