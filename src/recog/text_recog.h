#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "recog/glyph_sample.h"
#include "recog/glyph_table.h"
#include "screen/rect.h"
#include "screen/screen_capture.h"

namespace karvelo {

// Reads a short line of text (card rank, token count, bet) from a rectangle of
// a window's capture: binarises it, cuts it into glyphs at blank columns,
// describes each glyph by the run lengths of its rows and looks it up in a
// font set of the glyph table.
class TextRecog {
 public:
  explicit TextRecog(ScreenCapture& capture, std::span<const int32_t> glyphTable = GlyphTable())
      : capture_(capture), glyphTable_(glyphTable) {}
  virtual ~TextRecog() = default;

  // The window whose capture is read (rectangles are in its coordinates) and
  // the font set to match against.
  void Init(WindowId window, int32_t fontSet);
  WindowId sourceWindow() const { return sourceWindow_; }
  int32_t fontSet() const { return fontSet_; }

  // One character per glyph found in the inclusive rectangle, '.' for a glyph
  // that matches nothing. Ink within `tolerance` of `ink` on every channel is
  // ink; the scan for the next glyph resumes glyphGap - 1 columns after the
  // blank column that closes a glyph; `trim` cuts each glyph to its ink rows.
  std::string ReadText(const Rect& rect, uint32_t ink, uint32_t paper, int tolerance, int glyphGap, bool trim);

  // The glyph samples that ReadText looks up, in reading order; a glyph
  // without ink gives an empty sample. Cutting tools sample glyphs with this.
  std::vector<GlyphSample> SampleText(const Rect& rect, uint32_t ink, uint32_t paper, int tolerance, int glyphGap,
                                      bool trim);

  // One glyph image (with its blank column on each side): '.' when it holds
  // no ink or matches no glyph of the font set.
  char ReadGlyph(const Bitmap& glyph, uint32_t ink, uint32_t paper, int tolerance) const;

  // From fromColumn on, waits for a column without ink and returns the column
  // before the next column with ink; -1 at the right edge. Ink is exactly the
  // ink colour. The scan is limited to the image's own size.
  static int32_t FindGlyphStart(const Bitmap& image, int32_t width, int32_t height, int32_t fromColumn, uint32_t ink);
  // The first column from fromColumn on without ink; -1 when ink reaches the edge.
  static int32_t FindGlyphEnd(const Bitmap& image, int32_t width, int32_t height, int32_t fromColumn, uint32_t ink);

 private:
  char Lookup(const GlyphSample& sample) const;

  ScreenCapture& capture_;
  std::span<const int32_t> glyphTable_;
  WindowId sourceWindow_ = 0;
  int32_t fontSet_ = 0;
};

}  // namespace karvelo
