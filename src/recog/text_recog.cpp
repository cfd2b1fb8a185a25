#include "recog/text_recog.h"

#include <algorithm>

#include "recog/glyph_match.h"
#include "screen/bitmap_color.h"
#include "screen/pixel_search.h"

namespace karvelo {
namespace {

struct ColumnScan {
  int32_t width = 0;
  int32_t height = 0;
  int32_t from = 0;
};

// The part of the requested scan that lies inside the image.
ColumnScan ClampScan(const Bitmap& image, int32_t width, int32_t height, int32_t fromColumn) {
  if (image.pixels.size() != static_cast<size_t>(std::max(image.width, 0)) * std::max(image.height, 0)) return {};
  return {std::clamp(width, 0, image.width), std::clamp(height, 0, image.height), std::max(fromColumn, 0)};
}

bool ColumnHasInk(const Bitmap& image, int32_t x, int32_t height, uint32_t ink) {
  for (int32_t y = 0; y < height; ++y) {
    if (BitmapColorAt(image, x, y) == ink) return true;
  }
  return false;
}

}  // namespace

void TextRecog::Init(WindowId window, int32_t fontSet) {
  sourceWindow_ = window;
  fontSet_ = fontSet;
}

int32_t TextRecog::FindGlyphStart(const Bitmap& image, int32_t width, int32_t height, int32_t fromColumn,
                                  uint32_t ink) {
  const ColumnScan scan = ClampScan(image, width, height, fromColumn);
  bool blankSeen = false;
  for (int32_t x = scan.from; x < scan.width; ++x) {
    const bool inkHere = ColumnHasInk(image, x, scan.height, ink);
    if (inkHere && blankSeen) return x - 1;
    if (!inkHere) blankSeen = true;
  }
  return -1;
}

int32_t TextRecog::FindGlyphEnd(const Bitmap& image, int32_t width, int32_t height, int32_t fromColumn,
                                uint32_t ink) {
  const ColumnScan scan = ClampScan(image, width, height, fromColumn);
  for (int32_t x = scan.from; x < scan.width; ++x) {
    if (!ColumnHasInk(image, x, scan.height, ink)) return x;
  }
  return -1;
}

std::vector<GlyphSample> TextRecog::SampleText(const Rect& rect, uint32_t ink, uint32_t paper, int tolerance,
                                               int glyphGap, bool trim) {
  std::vector<GlyphSample> samples;
  Bitmap binarized;
  BinarizeColor(capture_.CaptureRegion(sourceWindow_, rect), ink, paper, binarized, tolerance);
  const int32_t width = binarized.width;
  const int32_t height = binarized.height;

  int32_t column = 0;
  for (;;) {
    const int32_t start = FindGlyphStart(binarized, width, height, column, ink);
    if (start == -1) break;
    const int32_t end = FindGlyphEnd(binarized, width, height, start + 1, ink);
    if (end == -1) break;

    Rect glyph{rect.left + start, rect.top, rect.left + end, rect.bottom};
    // The trim leaves out the rectangle's bottom row; a glyph whose ink lies
    // there alone keeps its full height.
    Point first;
    Point last;
    if (trim && FindColorPixel(binarized, ink, first, start, 0, end, height - 1, kScanRows, kScanForward, false) &&
        FindColorPixel(binarized, ink, last, start, 0, end, height - 1, kScanRows, kScanBackward, false)) {
      glyph.top = rect.top + first.y;
      glyph.bottom = rect.top + last.y;
    }
    samples.push_back(SampleGlyph(capture_.CaptureRegion(sourceWindow_, glyph), ink, paper, tolerance)
                          .value_or(GlyphSample{}));
    // Always move past this glyph's start, whatever the gap, so the scan ends.
    column = static_cast<int32_t>(std::clamp<int64_t>(int64_t{end} + glyphGap - 1, start + 1, width));
  }
  return samples;
}

std::string TextRecog::ReadText(const Rect& rect, uint32_t ink, uint32_t paper, int tolerance, int glyphGap,
                                bool trim) {
  std::string text;
  for (const GlyphSample& sample : SampleText(rect, ink, paper, tolerance, glyphGap, trim)) {
    text += Lookup(sample);
  }
  return text;
}

char TextRecog::ReadGlyph(const Bitmap& glyph, uint32_t ink, uint32_t paper, int tolerance) const {
  return Lookup(SampleGlyph(glyph, ink, paper, tolerance).value_or(GlyphSample{}));
}

char TextRecog::Lookup(const GlyphSample& sample) const {
  return sample.empty() ? '.' : MatchGlyph(glyphTable_, fontSet_, sample);
}

}  // namespace karvelo
