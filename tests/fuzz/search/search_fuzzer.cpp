// Pixel searches on arbitrary pictures with arbitrary rectangles: no crash,
// no read outside a picture.
#include <fuzzer/FuzzedDataProvider.h>

#include "screen/bitmap_region.h"
#include "screen/pixel_search.h"
#include "support/fuzzed_bitmap.h"

using namespace karvelo;

namespace {

int32_t AnyCoordinate(FuzzedDataProvider& data) {
  // Mostly near the picture, sometimes anywhere in the 32-bit range.
  return data.ConsumeBool() ? data.ConsumeIntegralInRange<int32_t>(-4, 40) : data.ConsumeIntegral<int32_t>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  matchTolerance = data.ConsumeIntegralInRange<int>(0, 255);
  const Bitmap picture = test::FuzzedBitmap(data, 32);
  const uint32_t colour = test::kFuzzColours[data.ConsumeIntegralInRange<size_t>(0, 5)];

  Point found{7, 7};
  const int32_t left = AnyCoordinate(data);
  const int32_t top = AnyCoordinate(data);
  const int32_t right = AnyCoordinate(data);
  const int32_t bottom = AnyCoordinate(data);
  const int mode = data.ConsumeIntegralInRange<int>(-1, 2);
  const int direction = data.ConsumeIntegralInRange<int>(-1, 2);
  if (FindColorPixel(picture, colour, found, left, top, right, bottom, mode, direction, data.ConsumeBool())) {
    if (found.x < 0 || found.y < 0 || found.x >= picture.width || found.y >= picture.height) __builtin_trap();
  }

  const Bitmap templ = test::FuzzedBitmap(data, 6);
  if (FindTemplate(picture, templ, found)) {
    if (found.x >= picture.width || found.y >= picture.height) __builtin_trap();
  }
  CountColorPixels(picture, colour, data.ConsumeIntegralInRange<int>(-1, 256));

  Bitmap result = picture;
  BinarizeColor(result, colour, 0x000000, result, data.ConsumeIntegralInRange<int>(0, 255));
  CopyBitmapRegion(picture, {AnyCoordinate(data), AnyCoordinate(data), AnyCoordinate(data), AnyCoordinate(data)});
  return 0;
}
