#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bitmap.h"

namespace karvelo {

// A glyph described by the run lengths of its pixel rows: for each row from
// the top its runs from left to right (alternately paper and not paper,
// starting with whichever the row starts with) followed by 0, and kSampleEnd
// after the last row.
using GlyphSample = std::vector<int32_t>;
inline constexpr int32_t kSampleEnd = -1;

// Describes a binarised glyph image: a pixel is paper when its colour equals
// `paper` exactly, anything else counts as ink.
GlyphSample SampleBinarizedGlyph(const Bitmap& binarized, uint32_t paper);

// Binarises the glyph image (BinarizeColor with ink, paper, tolerance) and
// describes it; nothing when no pixel is ink. This is how the recognizer
// samples every glyph it reads.
std::optional<GlyphSample> SampleGlyph(const Bitmap& glyph, uint32_t ink, uint32_t paper, int tolerance);

}  // namespace karvelo
