#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace karvelo {

// A picture in device-independent bitmap layout, all in one allocation: a
// 40-byte information header, the palette (blue, green, red, reserved per
// entry), then the pixel rows bottom-up. 1, 4 and 8 bits per pixel are
// indexed (palette of 2, 16 or 256 entries, pixels packed most significant
// bits first); 24 bits per pixel store blue, green, red. Each row is padded to
// a multiple of four bytes.
//
// Colours are 0x00RRGGBB values (see platform/bitmap.h). Pixel operations take
// x from the left and y from the top of the picture.
class CxImage {
 public:
  static constexpr size_t kHeaderSize = 40;

  CxImage() = default;
  virtual ~CxImage() = default;

  // Replaces the current picture with the bitmap's. The depth is normalised:
  // up to 1 bit gives 1, 2 to 4 give 4, 5 to 8 give 8, more gives 24. Returns
  // false and leaves no picture when the bitmap is empty, inconsistent (pixel
  // count) or larger than kMaxBitmapPixels.
  bool CreateFromBitmap(const Bitmap& bitmap);

  bool IsValid() const { return !data_.empty(); }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t BitsPerPixel() const { return bitsPerPixel_; }
  // Bytes per row: ((width * bits per pixel + 31) / 32) * 4.
  int32_t Stride() const { return stride_; }
  // Palette entries: 2, 16 or 256 for indexed pictures, 0 for 24 bits.
  int32_t PaletteSize() const { return paletteSize_; }
  bool IsIndexed() const { return paletteSize_ != 0; }
  // Stride * height.
  size_t ImageSize() const { return static_cast<size_t>(stride_) * static_cast<size_t>(height_); }

  // The whole allocation: header, palette, pixel storage.
  uint8_t* Data() { return data_.data(); }
  const uint8_t* Data() const { return data_.data(); }
  // Pixel storage, bottom row first.
  uint8_t* Bits() { return data_.data() + bitsOffset_; }
  const uint8_t* Bits() const { return data_.data() + bitsOffset_; }
  // Picture row y from the top (storage row height - 1 - y).
  uint8_t* Row(int32_t y) { return Bits() + static_cast<size_t>(height_ - 1 - y) * stride_; }
  const uint8_t* Row(int32_t y) const { return Bits() + static_cast<size_t>(height_ - 1 - y) * stride_; }

  // 0 outside the picture.
  uint32_t GetPixelColor(int32_t x, int32_t y) const;
  // Ignored outside the picture; indexed pictures store the nearest palette entry.
  void SetPixelColor(int32_t x, int32_t y, uint32_t color);
  uint32_t PaletteColor(int32_t index) const;
  // The palette entry closest to the colour (squared distance over the three
  // channels; the first of equal entries wins). Remembers the last query.
  uint8_t GetNearestIndex(uint32_t color);

  // A new bitmap holding the picture: depth 24 with colour pixels, or the
  // indexed depth with the palette and index pixels. Empty without a picture.
  Bitmap MakeBitmap() const;

 private:
  void Release();
  int32_t PixelIndex(int32_t x, int32_t y) const;
  void SetPixelIndex(int32_t x, int32_t y, uint8_t index);
  uint32_t ImportantColors() const;

  std::vector<uint8_t> data_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t bitsPerPixel_ = 0;
  int32_t stride_ = 0;
  int32_t paletteSize_ = 0;
  size_t bitsOffset_ = kHeaderSize;

  bool nearestCacheValid_ = false;
  uint32_t nearestCacheColor_ = 0;
  uint8_t nearestCacheIndex_ = 0;
};

}  // namespace karvelo
