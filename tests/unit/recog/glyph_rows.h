#pragma once
#include <vector>

#include "recog/glyph_sample.h"

namespace karvelo::test {

// A glyph sample written as its rows of runs.
inline GlyphSample SampleOfRows(const std::vector<std::vector<int32_t>>& rows) {
  GlyphSample sample;
  for (const std::vector<int32_t>& row : rows) {
    sample.insert(sample.end(), row.begin(), row.end());
    sample.push_back(0);
  }
  sample.push_back(kSampleEnd);
  return sample;
}

}  // namespace karvelo::test
