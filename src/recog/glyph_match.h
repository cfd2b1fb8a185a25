#pragma once
#include <cstdint>
#include <span>

#include "recog/glyph_sample.h"

namespace karvelo {

// Looks the sample up in the font set `fontSet` of the glyph table (layout in
// glyph_table.h), glyphs in table order. A glyph matches when it has exactly
// as many rows as the sample and at most the set's limits of run errors (two
// compared values differing by more than one) and row errors (rows with a
// different number of runs). Returns the first matching glyph's character, or
// '.' when none matches or the set does not exist.
char MatchGlyph(std::span<const int32_t> table, int32_t fontSet, const GlyphSample& sample);

}  // namespace karvelo
