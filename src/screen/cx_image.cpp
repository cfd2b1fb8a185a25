#include "screen/cx_image.h"

#include <algorithm>
#include <cstring>

#include "screen/bitmap_limits.h"

namespace karvelo {
namespace {

// Offsets of the information header's fields (little-endian, as on disk).
constexpr size_t kOffSize = 0, kOffWidth = 4, kOffHeight = 8, kOffPlanes = 12, kOffBitCount = 14,
                 kOffCompression = 16, kOffSizeImage = 20, kOffClrUsed = 32, kOffClrImportant = 36;
constexpr size_t kPaletteEntrySize = 4;  // blue, green, red, reserved

template <typename T>
void Put(uint8_t* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

int32_t NormalisedDepth(int32_t depth) {
  if (depth <= 1) return 1;
  if (depth <= 4) return 4;
  if (depth <= 8) return 8;
  return 24;
}

}  // namespace

void CxImage::Release() {
  data_.clear();
  data_.shrink_to_fit();
  width_ = height_ = bitsPerPixel_ = stride_ = paletteSize_ = 0;
  bitsOffset_ = kHeaderSize;
  nearestCacheValid_ = false;
}

bool CxImage::CreateFromBitmap(const Bitmap& bitmap) {
  Release();
  if (!BitmapUsable(bitmap)) return false;

  const int32_t bpp = NormalisedDepth(bitmap.depth);
  const int32_t paletteSize = bpp == 24 ? 0 : (1 << bpp);
  const int64_t stride = ((int64_t{bitmap.width} * bpp + 31) / 32) * 4;
  const int64_t imageSize = stride * bitmap.height;
  const int64_t total = static_cast<int64_t>(kHeaderSize) + paletteSize * int64_t{kPaletteEntrySize} + imageSize;
  data_.assign(static_cast<size_t>(total), 0);

  width_ = bitmap.width;
  height_ = bitmap.height;
  bitsPerPixel_ = bpp;
  stride_ = static_cast<int32_t>(stride);
  paletteSize_ = paletteSize;
  bitsOffset_ = kHeaderSize + static_cast<size_t>(paletteSize) * kPaletteEntrySize;

  uint8_t* header = data_.data();
  Put<uint32_t>(header + kOffSize, kHeaderSize);
  Put<int32_t>(header + kOffWidth, width_);
  Put<int32_t>(header + kOffHeight, height_);  // positive: rows bottom-up
  Put<uint16_t>(header + kOffPlanes, 1);
  Put<uint16_t>(header + kOffBitCount, static_cast<uint16_t>(bpp));
  Put<uint32_t>(header + kOffCompression, 0);
  Put<uint32_t>(header + kOffSizeImage, static_cast<uint32_t>(imageSize));
  Put<uint32_t>(header + kOffClrUsed, static_cast<uint32_t>(paletteSize));
  Put<uint32_t>(header + kOffClrImportant, 0);

  if (bpp == 24) {
    for (int32_t y = 0; y < height_; ++y) {
      uint8_t* row = Row(y);
      const uint32_t* src = &bitmap.pixels[static_cast<size_t>(y) * width_];
      for (int32_t x = 0; x < width_; ++x) {
        row[3 * x] = BlueOf(src[x]);
        row[3 * x + 1] = GreenOf(src[x]);
        row[3 * x + 2] = RedOf(src[x]);
      }
    }
    return true;
  }

  uint8_t* palette = data_.data() + kHeaderSize;
  const size_t known = std::min(bitmap.palette.size(), static_cast<size_t>(paletteSize));
  for (size_t i = 0; i < known; ++i) {
    palette[i * kPaletteEntrySize] = BlueOf(bitmap.palette[i]);
    palette[i * kPaletteEntrySize + 1] = GreenOf(bitmap.palette[i]);
    palette[i * kPaletteEntrySize + 2] = RedOf(bitmap.palette[i]);
  }
  const uint32_t indexMask = static_cast<uint32_t>(paletteSize - 1);
  for (int32_t y = 0; y < height_; ++y) {
    for (int32_t x = 0; x < width_; ++x) {
      SetPixelIndex(x, y, static_cast<uint8_t>(bitmap.at(x, y) & indexMask));
    }
  }
  return true;
}

int32_t CxImage::PixelIndex(int32_t x, int32_t y) const {
  const uint8_t* row = Row(y);
  const int32_t bitPos = x * bitsPerPixel_;
  const int32_t shift = 8 - bitsPerPixel_ - bitPos % 8;
  return (row[bitPos / 8] >> shift) & ((1 << bitsPerPixel_) - 1);
}

void CxImage::SetPixelIndex(int32_t x, int32_t y, uint8_t index) {
  uint8_t* row = Row(y);
  const int32_t bitPos = x * bitsPerPixel_;
  const int32_t shift = 8 - bitsPerPixel_ - bitPos % 8;
  const uint8_t mask = static_cast<uint8_t>(((1 << bitsPerPixel_) - 1) << shift);
  uint8_t& byte = row[bitPos / 8];
  byte = static_cast<uint8_t>((byte & ~mask) | ((index << shift) & mask));
}

uint32_t CxImage::PaletteColor(int32_t index) const {
  if (index < 0 || index >= paletteSize_) return 0;
  const uint8_t* entry = data_.data() + kHeaderSize + static_cast<size_t>(index) * kPaletteEntrySize;
  return Rgb(entry[2], entry[1], entry[0]);
}

uint32_t CxImage::GetPixelColor(int32_t x, int32_t y) const {
  if (!IsValid() || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  if (IsIndexed()) return PaletteColor(PixelIndex(x, y));
  const uint8_t* px = Row(y) + 3 * static_cast<size_t>(x);
  return Rgb(px[2], px[1], px[0]);
}

void CxImage::SetPixelColor(int32_t x, int32_t y, uint32_t color) {
  if (!IsValid() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (IsIndexed()) {
    SetPixelIndex(x, y, GetNearestIndex(color));
    return;
  }
  uint8_t* px = Row(y) + 3 * static_cast<size_t>(x);
  px[0] = BlueOf(color);
  px[1] = GreenOf(color);
  px[2] = RedOf(color);
}

uint32_t CxImage::ImportantColors() const {
  uint32_t important = 0;
  std::memcpy(&important, data_.data() + kOffClrImportant, sizeof important);
  return important;
}

uint8_t CxImage::GetNearestIndex(uint32_t color) {
  if (!IsIndexed()) return 0;
  if (nearestCacheValid_ && nearestCacheColor_ == color) return nearestCacheIndex_;

  const uint32_t important = ImportantColors();
  const int32_t entries = important != 0 && important < static_cast<uint32_t>(paletteSize_)
                              ? static_cast<int32_t>(important)
                              : paletteSize_;
  int32_t best = 0;
  int64_t bestDistance = 200000;  // more than 3 * 255^2
  for (int32_t i = 0; i < entries; ++i) {
    const uint32_t entry = PaletteColor(i);
    const int64_t db = int64_t{BlueOf(entry)} - BlueOf(color);
    const int64_t dg = int64_t{GreenOf(entry)} - GreenOf(color);
    const int64_t dr = int64_t{RedOf(entry)} - RedOf(color);
    const int64_t distance = db * db + dg * dg + dr * dr;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      if (distance == 0) break;
    }
  }
  nearestCacheValid_ = true;
  nearestCacheColor_ = color;
  nearestCacheIndex_ = static_cast<uint8_t>(best);
  return nearestCacheIndex_;
}

Bitmap CxImage::MakeBitmap() const {
  if (!IsValid()) return {};
  Bitmap out(width_, height_);
  out.depth = bitsPerPixel_;
  if (IsIndexed()) {
    out.palette.resize(static_cast<size_t>(paletteSize_));
    for (int32_t i = 0; i < paletteSize_; ++i) out.palette[static_cast<size_t>(i)] = PaletteColor(i);
    for (int32_t y = 0; y < height_; ++y)
      for (int32_t x = 0; x < width_; ++x) out.at(x, y) = static_cast<uint32_t>(PixelIndex(x, y));
    return out;
  }
  for (int32_t y = 0; y < height_; ++y) {
    const uint8_t* row = Row(y);
    for (int32_t x = 0; x < width_; ++x) out.at(x, y) = Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
  }
  return out;
}

}  // namespace karvelo
