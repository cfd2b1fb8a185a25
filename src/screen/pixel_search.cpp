#include "screen/pixel_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "screen/bitmap_limits.h"
#include "screen/bitmap_region.h"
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

// Pixels of a rectangle of a true-colour bitmap, read where they lie: row y
// starts at origin + y * stride.
struct PixelView {
  const uint32_t* origin = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  size_t stride = 0;
  const uint32_t* Row(int32_t y) const { return origin + static_cast<size_t>(y) * stride; }
};

// A searched region of width x height pixels: the view's pixels where it lies
// inside (from column viewLeft and row viewTop on), black around it, as in a
// copy of a rectangle reaching beyond its bitmap.
struct PaddedRegion {
  int32_t width = 0;
  int32_t height = 0;
  PixelView view;
  int32_t viewLeft = 0;
  int32_t viewTop = 0;

  uint32_t at(int32_t x, int32_t y) const {
    const int32_t vx = x - viewLeft;
    const int32_t vy = y - viewTop;
    if (vx < 0 || vy < 0 || vx >= view.width || vy >= view.height) return 0;
    return view.Row(vy)[vx];
  }
};

// The template against the pixels from `corner` on, rows `stride` apart.
bool RowsMatchAt(const uint32_t* corner, size_t stride, const Bitmap& templ, int tolerance) {
  for (int32_t ty = 0; ty < templ.height; ++ty) {
    const uint32_t* hay = corner + static_cast<size_t>(ty) * stride;
    const uint32_t* tpl = &templ.pixels[static_cast<size_t>(ty) * templ.width];
    for (int32_t tx = 0; tx < templ.width; ++tx) {
      if (!ColorWithin(hay[tx], tpl[tx], tolerance)) return false;
    }
  }
  return true;
}

// The same for a candidate whose template reaches the black around the view.
bool PaddedMatchAt(const PaddedRegion& region, const Bitmap& templ, int32_t x, int32_t y, int tolerance) {
  for (int32_t ty = 0; ty < templ.height; ++ty) {
    for (int32_t tx = 0; tx < templ.width; ++tx) {
      if (!ColorWithin(region.at(x + tx, y + ty), templ.at(tx, ty), tolerance)) return false;
    }
  }
  return true;
}

// True-colour matching straight on the pixel rows. Each row of candidates is
// screened by the two probes in fixed-size blocks the compiler vectorises;
// only candidates passing both get the full comparison, in reading order, so
// the first match is the same as comparing every candidate in full. The few
// candidates reaching the black around the view are compared in full.
bool FindTrueColorTemplate(const PaddedRegion& region, const Bitmap& templ, int tolerance, Point& corner) {
  const std::array<Probe, 2> probes = ChooseProbes(templ);
  const ProbeBytes screenA = ToBytes(probes[0].color, tolerance);
  const ProbeBytes screenB = ToBytes(probes[1].color, tolerance);
  const PixelView& view = region.view;
  const int32_t candidates = region.width - templ.width + 1;
  // Candidates of a row whose template lies in the view's columns.
  const int32_t insideFrom = std::clamp(region.viewLeft, 0, candidates);
  const int32_t insideTo = std::clamp(region.viewLeft + view.width - templ.width + 1, insideFrom, candidates);
  const auto passes = [&](const uint32_t* a, const uint32_t* b, int32_t i) {
    return ColorWithin(a[i], probes[0].color, tolerance) & ColorWithin(b[i], probes[1].color, tolerance);
  };
  for (int32_t y = 0; y + templ.height <= region.height; ++y) {
    const auto paddedFrom = [&](int32_t from, int32_t to) {
      for (int32_t x = from; x < to; ++x) {
        if (PaddedMatchAt(region, templ, x, y, tolerance)) {
          corner = {x, y};
          return true;
        }
      }
      return false;
    };
    const bool rowsInside = y >= region.viewTop && y + templ.height <= region.viewTop + view.height;
    if (!rowsInside) {
      if (paddedFrom(0, candidates)) return true;
      continue;
    }
    if (paddedFrom(0, insideFrom)) return true;
    // Candidate insideFrom + i has its top-left pixel at first[i].
    const uint32_t* first = view.Row(y - region.viewTop) + (insideFrom - region.viewLeft);
    const uint32_t* a = first + static_cast<size_t>(probes[0].y) * view.stride + probes[0].x;
    const uint32_t* b = first + static_cast<size_t>(probes[1].y) * view.stride + probes[1].x;
    const auto matchFrom = [&](int32_t from, int32_t to) {
      for (int32_t i = from; i < to; ++i) {
        if (passes(a, b, i) && RowsMatchAt(first + i, view.stride, templ, tolerance)) {
          corner = {insideFrom + i, y};
          return true;
        }
      }
      return false;
    };
    const int32_t count = insideTo - insideFrom;
    int32_t i = 0;
    for (; i + kScreenBlock <= count; i += kScreenBlock) {
      if (AnyPasses(a + i, b + i, screenA, screenB) && matchFrom(i, i + kScreenBlock)) return true;
    }
    if (matchFrom(i, count) || paddedFrom(insideTo, candidates)) return true;
  }
  return false;
}

// Where a template found with its top-left pixel at `corner` is reported.
Point CentreOf(Point corner, const Bitmap& templ) { return {corner.x + templ.width / 2, corner.y + templ.height / 2}; }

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
  const PaddedRegion whole{haystack.width, haystack.height,
                           PixelView{haystack.pixels.data(), haystack.width, haystack.height,
                                     static_cast<size_t>(haystack.width)}};
  const bool found = indexed ? FindIndexedTemplate(haystack, templ, corner)
                             : FindTrueColorTemplate(whole, templ, matchTolerance, corner);
  if (found) out = CentreOf(corner, templ);
  return found;
}

bool FindTemplateWithin(const Bitmap& source, const Rect& region, const Bitmap& templ, Point& out) {
  const int64_t width = region.width();
  const int64_t height = region.height();
  if (!BitmapSizeAllowed(width, height) || !BitmapUsable(templ)) return false;
  if (templ.width > width || templ.height > height) return false;
  // Indexed pictures are rare and slow anyway: they are searched in a copy.
  if (IsIndexedDepth(source.depth) || IsIndexedDepth(templ.depth)) {
    return FindTemplate(CopyBitmapRegion(source, region), templ, out);
  }

  PaddedRegion padded;
  padded.width = static_cast<int32_t>(width);
  padded.height = static_cast<int32_t>(height);
  // The part of the region inside the source, when the source holds its pixels
  // (a copy of a source that does not is all black).
  const int64_t x0 = std::max(region.left, 0);
  const int64_t y0 = std::max(region.top, 0);
  const int64_t x1 = std::min<int64_t>(region.right, int64_t{source.width} - 1);
  const int64_t y1 = std::min<int64_t>(region.bottom, int64_t{source.height} - 1);
  const bool holdsPixels =
      source.pixels.size() == static_cast<size_t>(std::max(source.width, 0)) * std::max(source.height, 0);
  if (holdsPixels && x0 <= x1 && y0 <= y1) {
    padded.view = {&source.pixels[static_cast<size_t>(y0) * source.width + x0], static_cast<int32_t>(x1 - x0 + 1),
                   static_cast<int32_t>(y1 - y0 + 1), static_cast<size_t>(source.width)};
    padded.viewLeft = static_cast<int32_t>(x0 - region.left);
    padded.viewTop = static_cast<int32_t>(y0 - region.top);
  }
  Point corner;
  if (!FindTrueColorTemplate(padded, templ, matchTolerance, corner)) return false;
  out = CentreOf(corner, templ);
  return true;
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
