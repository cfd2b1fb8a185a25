#include "recog/glyph_sample.h"

#include "screen/bitmap_color.h"
#include "screen/pixel_search.h"

namespace karvelo {

GlyphSample SampleBinarizedGlyph(const Bitmap& binarized, uint32_t paper) {
  GlyphSample sample;
  for (int32_t y = 0; y < binarized.height; ++y) {
    int32_t run = 0;
    bool runIsPaper = false;
    for (int32_t x = 0; x < binarized.width; ++x) {
      const bool isPaper = BitmapColorAt(binarized, x, y) == paper;
      if (run > 0 && isPaper != runIsPaper) {
        sample.push_back(run);
        run = 0;
      }
      runIsPaper = isPaper;
      ++run;
    }
    sample.push_back(run);
    sample.push_back(0);
  }
  sample.push_back(kSampleEnd);
  return sample;
}

std::optional<GlyphSample> SampleGlyph(const Bitmap& glyph, uint32_t ink, uint32_t paper, int tolerance) {
  Bitmap binarized;
  if (!BinarizeColor(glyph, ink, paper, binarized, tolerance)) return std::nullopt;
  return SampleBinarizedGlyph(binarized, paper);
}

}  // namespace karvelo
