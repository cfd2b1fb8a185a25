#pragma once
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>

#include "platform/bitmap.h"

namespace karvelo::test {

// Colours the fuzzers draw with most of the time, so that ink, paper and
// near misses are common; any other colour can come as well.
inline constexpr std::array<uint32_t, 6> kFuzzColours = {0xFFFFFF, 0x000000, 0xCC0000,
                                                         0xF0F0F0, 0x212121, 0xFF9600};

// A bitmap of up to maxSide x maxSide pixels, true-colour or indexed with a
// palette of any size, now and then with a pixel count that does not match.
inline Bitmap FuzzedBitmap(FuzzedDataProvider& data, int32_t maxSide) {
  Bitmap out;
  out.width = data.ConsumeIntegralInRange<int32_t>(0, maxSide);
  out.height = data.ConsumeIntegralInRange<int32_t>(0, maxSide);
  const uint8_t kind = data.ConsumeIntegral<uint8_t>();
  out.depth = kind < 160 ? 24 : kind < 176 ? 32 : kind < 192 ? 8 : kind < 208 ? 4 : kind < 224 ? 1 : (kind & 15) - 2;
  if (out.depth <= 8) {
    out.palette.resize(data.ConsumeIntegralInRange<size_t>(0, 300));
    for (uint32_t& entry : out.palette) entry = kFuzzColours[data.ConsumeIntegralInRange<size_t>(0, 5)];
  }
  size_t count = static_cast<size_t>(out.width) * static_cast<size_t>(out.height);
  if (data.ConsumeIntegralInRange<int>(0, 31) == 0) count = data.ConsumeIntegralInRange<size_t>(0, count + 2);
  out.pixels.resize(count);
  for (uint32_t& pixel : out.pixels) {
    const uint8_t pick = data.ConsumeIntegral<uint8_t>();
    if (out.depth <= 8) {
      pixel = pick;
    } else if (pick < 240) {
      pixel = kFuzzColours[pick % kFuzzColours.size()];
    } else {
      pixel = data.ConsumeIntegral<uint32_t>();
    }
  }
  return out;
}

}  // namespace karvelo::test
