#include "recog/glyph_match.h"

#include <cstdlib>

#include "recog/glyph_table.h"

namespace karvelo {
namespace {

struct FontSetBounds {
  size_t firstGlyph = 0;
  size_t end = 0;  // index of the set's end mark, or the table's size
  int32_t runErrorLimit = 0;
  int32_t rowErrorLimit = 0;
};

bool FindFontSet(std::span<const int32_t> table, int32_t fontSet, FontSetBounds& out) {
  for (size_t k = 0; k + 2 < table.size(); ++k) {
    if (table[k] != fontSet) continue;
    out.runErrorLimit = table[k + 1];
    out.rowErrorLimit = table[k + 2];
    out.firstGlyph = k + 3;
    out.end = out.firstGlyph;
    while (out.end < table.size() && table[out.end] != kGlyphSetEnd) ++out.end;
    return true;
  }
  return false;
}

}  // namespace

char MatchGlyph(std::span<const int32_t> table, int32_t fontSet, const GlyphSample& sample) {
  FontSetBounds set;
  if (sample.empty() || sample.back() != kSampleEnd || !FindFontSet(table, fontSet, set)) return '.';

  size_t i = set.firstGlyph;
  size_t d = 0;
  int32_t runErrors = 0;
  int32_t rowErrors = 0;
  auto nextGlyph = [&] {
    d = 0;
    runErrors = rowErrors = 0;
  };

  while (i < set.end) {
    const bool sampleEnded = sample[d] == kSampleEnd;
    const bool glyphEnded = table[i] < 0;
    if (sampleEnded && glyphEnded) {
      if (runErrors <= set.runErrorLimit && rowErrors <= set.rowErrorLimit) return GlyphCharacter(table[i]);
      ++i;
      nextGlyph();
      continue;
    }
    if (glyphEnded) {  // the sample has more rows
      ++i;
      nextGlyph();
      continue;
    }
    if (sampleEnded) {  // the sample has fewer rows
      while (i < set.end && table[i] >= 0) ++i;
      ++i;
      nextGlyph();
      continue;
    }
    if (sample[d] == 0 && table[i] != 0) {
      ++rowErrors;
      while (i < set.end && table[i] > 0) ++i;
      if (i == set.end || table[i] < 0) continue;  // a glyph row without its end mark
    } else if (table[i] == 0 && sample[d] != 0) {
      ++rowErrors;
      while (sample[d] > 0) ++d;
      if (sample[d] == kSampleEnd) continue;
    }
    if (std::abs(int64_t{table[i]} - sample[d]) > 1) ++runErrors;
    ++i;
    ++d;
  }
  return '.';
}

}  // namespace karvelo
