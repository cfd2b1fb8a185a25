#include "screen/pixel_search.h"

#include <cstdlib>

#include "screen/cx_image.h"

namespace karvelo {

int matchTolerance = 0;

namespace {

bool ChannelWithin(int value, int reference, int tolerance) { return std::abs(value - reference) <= tolerance; }

bool ColorWithin(uint32_t color, uint32_t reference, int tolerance) {
  return ChannelWithin(RedOf(color), RedOf(reference), tolerance) &&
         ChannelWithin(GreenOf(color), GreenOf(reference), tolerance) &&
         ChannelWithin(BlueOf(color), BlueOf(reference), tolerance);
}

// A 24-bit pixel as stored: blue, green, red.
bool StoredPixelWithin(const uint8_t* px, uint32_t reference, int tolerance) {
  return ChannelWithin(px[0], BlueOf(reference), tolerance) && ChannelWithin(px[1], GreenOf(reference), tolerance) &&
         ChannelWithin(px[2], RedOf(reference), tolerance);
}

bool StoredRowsMatch(const CxImage& haystack, const CxImage& templ, int32_t x, int32_t y, int tolerance) {
  const size_t rowBytes = 3 * static_cast<size_t>(templ.Width());
  for (int32_t ty = 0; ty < templ.Height(); ++ty) {
    const uint8_t* hay = haystack.Row(y + ty) + 3 * static_cast<size_t>(x);
    const uint8_t* tpl = templ.Row(ty);
    for (size_t i = 0; i < rowBytes; ++i) {
      if (!ChannelWithin(hay[i], tpl[i], tolerance)) return false;
    }
  }
  return true;
}

bool ColorsEqualAt(const CxImage& haystack, const CxImage& templ, int32_t x, int32_t y) {
  for (int32_t ty = 0; ty < templ.Height(); ++ty) {
    for (int32_t tx = 0; tx < templ.Width(); ++tx) {
      if (haystack.GetPixelColor(x + tx, y + ty) != templ.GetPixelColor(tx, ty)) return false;
    }
  }
  return true;
}

int32_t ClipToEdge(int64_t value, int32_t edge) {
  if (value < 0) return 0;
  return value > edge ? edge : static_cast<int32_t>(value);
}

}  // namespace

bool FindTemplate(const Bitmap& haystack, const Bitmap& templ, Point& out) {
  CxImage hay;
  CxImage tpl;
  if (!hay.CreateFromBitmap(haystack) || !tpl.CreateFromBitmap(templ)) return false;
  const int32_t w = tpl.Width();
  const int32_t h = tpl.Height();
  if (w > hay.Width() || h > hay.Height()) return false;

  const bool exact = hay.IsIndexed() || tpl.IsIndexed();
  const int tolerance = matchTolerance;
  for (int32_t y = 0; y <= hay.Height() - h; ++y) {
    for (int32_t x = 0; x <= hay.Width() - w; ++x) {
      const bool match = exact ? ColorsEqualAt(hay, tpl, x, y) : StoredRowsMatch(hay, tpl, x, y, tolerance);
      if (match) {
        out = {x + w / 2, y + h / 2};
        return true;
      }
    }
  }
  return false;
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
