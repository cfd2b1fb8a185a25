#include "screen/pixel_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "screen/bitmap_limits.h"
#include "screen/cx_image.h"

namespace karvelo {

int matchTolerance = 0;

namespace {

bool ChannelWithin(int value, int reference, int tolerance) { return std::abs(value - reference) <= tolerance; }

// Bitwise and rather than short-circuit, so that loops over rows vectorise.
bool ColorWithin(uint32_t color, uint32_t reference, int tolerance) {
  return ChannelWithin(RedOf(color), RedOf(reference), tolerance) &
         ChannelWithin(GreenOf(color), GreenOf(reference), tolerance) &
         ChannelWithin(BlueOf(color), BlueOf(reference), tolerance);
}

// A 24-bit pixel as stored: blue, green, red.
bool StoredPixelWithin(const uint8_t* px, uint32_t reference, int tolerance) {
  return ChannelWithin(px[0], BlueOf(reference), tolerance) && ChannelWithin(px[1], GreenOf(reference), tolerance) &&
         ChannelWithin(px[2], RedOf(reference), tolerance);
}

bool ColorsEqualAt(const CxImage& haystack, const CxImage& templ, int32_t x, int32_t y) {
  for (int32_t ty = 0; ty < templ.Height(); ++ty) {
    for (int32_t tx = 0; tx < templ.Width(); ++tx) {
      if (haystack.GetPixelColor(x + tx, y + ty) != templ.GetPixelColor(tx, ty)) return false;
    }
  }
  return true;
}

// Exact matching when either picture is indexed, through the buffers' colours.
bool FindIndexedTemplate(const Bitmap& haystack, const Bitmap& templ, Point& corner) {
  CxImage hay;
  CxImage tpl;
  if (!hay.CreateFromBitmap(haystack) || !tpl.CreateFromBitmap(templ)) return false;
  for (int32_t y = 0; y <= hay.Height() - tpl.Height(); ++y) {
    for (int32_t x = 0; x <= hay.Width() - tpl.Width(); ++x) {
      if (ColorsEqualAt(hay, tpl, x, y)) {
        corner = {x, y};
        return true;
      }
    }
  }
  return false;
}

// One template pixel every candidate must match.
struct Probe {
  int32_t x;
  int32_t y;
  uint32_t color;
};

int ChannelDistance(uint32_t a, uint32_t b) {
  return std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

// The first pixel and the one least like it: where a candidate passes the
// first on a plain background, the second almost always fails.
std::array<Probe, 2> ChooseProbes(const Bitmap& templ) {
  const uint32_t first = templ.pixels[0];
  Probe unlike{0, 0, first};
  int farthest = 0;
  for (int32_t y = 0; y < templ.height; ++y) {
    for (int32_t x = 0; x < templ.width; ++x) {
      const int distance = ChannelDistance(templ.at(x, y), first);
      if (distance > farthest) {
        farthest = distance;
        unlike = {x, y, templ.at(x, y)};
      }
    }
  }
  return {Probe{0, 0, first}, unlike};
}

constexpr int32_t kScreenBlock = 64;  // candidates screened at once
static_assert(std::endian::native == std::endian::little, "pixels are screened as little-endian bytes");

// A probe as the bytes of a block of pixels in memory (0x00RRGGBB stored
// little-endian: blue, green, red, unused) with the largest difference each
// byte may show; the unused byte may show any.
struct ProbeBytes {
  std::array<uint8_t, 4 * kScreenBlock> color;
  std::array<uint8_t, 4 * kScreenBlock> within;
};

ProbeBytes ToBytes(uint32_t color, int tolerance) {
  const auto t = static_cast<uint8_t>(std::clamp(tolerance, 0, 255));
  ProbeBytes bytes;
  for (int32_t i = 0; i < kScreenBlock; ++i) {
    std::memcpy(&bytes.color[4 * i], &color, 4);
    bytes.color[4 * i + 3] = 0;
    bytes.within[4 * i] = bytes.within[4 * i + 1] = bytes.within[4 * i + 2] = t;
    bytes.within[4 * i + 3] = 255;
  }
  return bytes;
}

// Whether any of kScreenBlock consecutive candidates passes both probes; `a`
// and `b` point at the pixels under the probes of the first. Works byte by
// byte with no early exit, so the loops vectorise on byte lanes.
bool AnyPasses(const uint32_t* a, const uint32_t* b, const ProbeBytes& probeA, const ProbeBytes& probeB) {
  const auto* bytesA = reinterpret_cast<const uint8_t*>(a);
  const auto* bytesB = reinterpret_cast<const uint8_t*>(b);
  uint8_t off[4 * kScreenBlock];
  for (int32_t j = 0; j < 4 * kScreenBlock; ++j) {
    const uint8_t pa = probeA.color[j];
    const uint8_t pb = probeB.color[j];
    const uint8_t da = bytesA[j] > pa ? bytesA[j] - pa : pa - bytesA[j];
    const uint8_t db = bytesB[j] > pb ? bytesB[j] - pb : pb - bytesB[j];
    off[j] = (da > probeA.within[j]) | (db > probeB.within[j]);
  }
  uint32_t pixelOff[kScreenBlock];
  std::memcpy(pixelOff, off, sizeof off);
  int passing = 0;
  for (int32_t i = 0; i < kScreenBlock; ++i) passing |= pixelOff[i] == 0;
  return passing != 0;
}

bool RowsMatchAt(const Bitmap& haystack, const Bitmap& templ, int32_t x, int32_t y, int tolerance) {
  for (int32_t ty = 0; ty < templ.height; ++ty) {
    const uint32_t* hay = &haystack.pixels[static_cast<size_t>(y + ty) * haystack.width + x];
    const uint32_t* tpl = &templ.pixels[static_cast<size_t>(ty) * templ.width];
    for (int32_t tx = 0; tx < templ.width; ++tx) {
      if (!ColorWithin(hay[tx], tpl[tx], tolerance)) return false;
    }
  }
  return true;
}

// True-colour matching straight on the pixel rows. Each row of candidates is
// screened by the two probes in fixed-size blocks the compiler vectorises;
// only candidates passing both get the full comparison, in reading order, so
// the first match is the same as comparing every candidate in full.
bool FindTrueColorTemplate(const Bitmap& haystack, const Bitmap& templ, int tolerance, Point& corner) {
  const std::array<Probe, 2> probes = ChooseProbes(templ);
  const ProbeBytes screenA = ToBytes(probes[0].color, tolerance);
  const ProbeBytes screenB = ToBytes(probes[1].color, tolerance);
  const int32_t candidates = haystack.width - templ.width + 1;
  const auto passes = [&](const uint32_t* a, const uint32_t* b, int32_t x) {
    return ColorWithin(a[x], probes[0].color, tolerance) & ColorWithin(b[x], probes[1].color, tolerance);
  };
  for (int32_t y = 0; y + templ.height <= haystack.height; ++y) {
    const uint32_t* a = &haystack.pixels[static_cast<size_t>(y + probes[0].y) * haystack.width + probes[0].x];
    const uint32_t* b = &haystack.pixels[static_cast<size_t>(y + probes[1].y) * haystack.width + probes[1].x];
    const auto matchFrom = [&](int32_t from, int32_t to) {
      for (int32_t x = from; x < to; ++x) {
        if (passes(a, b, x) && RowsMatchAt(haystack, templ, x, y, tolerance)) {
          corner = {x, y};
          return true;
        }
      }
      return false;
    };
    int32_t x = 0;
    for (; x + kScreenBlock <= candidates; x += kScreenBlock) {
      if (AnyPasses(a + x, b + x, screenA, screenB) && matchFrom(x, x + kScreenBlock)) return true;
    }
    if (matchFrom(x, candidates)) return true;
  }
  return false;
}

int32_t ClipToEdge(int64_t value, int32_t edge) {
  if (value < 0) return 0;
  return value > edge ? edge : static_cast<int32_t>(value);
}

}  // namespace

bool FindTemplate(const Bitmap& haystack, const Bitmap& templ, Point& out) {
  if (!BitmapUsable(haystack) || !BitmapUsable(templ)) return false;
  if (templ.width > haystack.width || templ.height > haystack.height) return false;
  Point corner;
  const bool indexed = IsIndexedDepth(haystack.depth) || IsIndexedDepth(templ.depth);
  const bool found = indexed ? FindIndexedTemplate(haystack, templ, corner)
                             : FindTrueColorTemplate(haystack, templ, matchTolerance, corner);
  if (found) out = {corner.x + templ.width / 2, corner.y + templ.height / 2};
  return found;
}

int CountColorPixels(const Bitmap& bitmap, uint32_t color, int tolerance) {
  CxImage image;
  if (!image.CreateFromBitmap(bitmap)) return 0;
  int count = 0;
  for (int32_t y = 0; y < image.Height(); ++y) {
    if (image.IsIndexed()) {
      for (int32_t x = 0; x < image.Width(); ++x) count += ColorWithin(image.GetPixelColor(x, y), color, tolerance);
      continue;
    }
    const uint8_t* row = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x) count += StoredPixelWithin(row + 3 * x, color, tolerance);
  }
  return count;
}

bool FindColorPixel(const Bitmap& bitmap, uint32_t color, Point& out, int32_t left, int32_t top, int32_t right,
                    int32_t bottom, int mode, int direction, bool inclusive) {
  CxImage image;
  if (!image.CreateFromBitmap(bitmap)) return false;
  const int64_t extra = inclusive ? 1 : 0;
  const int32_t x0 = ClipToEdge(left, image.Width());
  const int32_t y0 = ClipToEdge(top, image.Height());
  const int32_t x1 = ClipToEdge(right + extra, image.Width());
  const int32_t y1 = ClipToEdge(bottom + extra, image.Height());
  if (x0 == image.Width() || y0 == image.Height()) return false;

  out = {-1, -1};
  const int tolerance = matchTolerance;
  auto matches = [&](int32_t x, int32_t y) {
    if (image.IsIndexed()) return image.GetPixelColor(x, y) == color;
    return StoredPixelWithin(image.Row(y) + 3 * static_cast<size_t>(x), color, tolerance);
  };
  auto firstInRow = [&](int32_t y) {
    for (int32_t x = x0; x < x1; ++x) {
      if (matches(x, y)) {
        out = {x, y};
        return true;
      }
    }
    return false;
  };

  if (mode == kScanRows && direction == kScanForward) {
    for (int32_t y = y0; y < y1; ++y)
      if (firstInRow(y)) break;
  } else if (mode == kScanRows && direction == kScanBackward) {
    for (int32_t y = y1 - 1; y >= y0; --y)
      if (firstInRow(y)) break;
  } else if (mode == kScanWholeRect && (direction == kScanForward || direction == kScanBackward)) {
    for (int32_t y = y0; y < y1; ++y) {
      for (int32_t x = x0; x < x1; ++x) {
        const bool better = out.x == -1 || (direction == kScanForward ? x < out.x : x > out.x);
        if (better && matches(x, y)) out = {x, y};
      }
    }
  }
  return out.x != -1;
}

bool BinarizeColor(const Bitmap& source, uint32_t ink, uint32_t paper, Bitmap& result, int tolerance) {
  CxImage image;
  if (!image.CreateFromBitmap(source)) return false;
  int count = 0;
  for (int32_t y = 0; y < image.Height(); ++y) {
    if (image.IsIndexed()) {
      for (int32_t x = 0; x < image.Width(); ++x) {
        const bool isInk = ColorWithin(image.GetPixelColor(x, y), ink, tolerance);
        image.SetPixelColor(x, y, isInk ? ink : paper);
        count += isInk;
      }
      continue;
    }
    uint8_t* row = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x) {
      uint8_t* px = row + 3 * static_cast<size_t>(x);
      const bool isInk = StoredPixelWithin(px, ink, tolerance);
      const uint32_t value = isInk ? ink : paper;
      px[0] = BlueOf(value);
      px[1] = GreenOf(value);
      px[2] = RedOf(value);
      count += isInk;
    }
  }
  // The source is fully read into the buffer, so the result may replace it.
  result = image.MakeBitmap();
  return count > 0;
}

}  // namespace karvelo
