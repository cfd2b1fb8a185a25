#pragma once
#include "ui/win32/gdi_win32.h"

namespace karvelo {

// A bitmap that draws itself with pure white (255, 255, 255) left out, at its
// natural size or stretched: a monochrome mask (1 where white) combines the
// target and the picture by XOR, AND, XOR. One that holds no picture draws
// nothing.
class CTransBmp {
 public:
  CTransBmp() = default;
  explicit CTransBmp(GdiBitmap bitmap) : bitmap_(std::move(bitmap)) {}

  bool IsOk() const { return bitmap_.IsOk(); }
  Size GetSize() const { return bitmap_.size(); }
  // A new monochrome bitmap of the picture's size, 1 where it is white. The
  // caller deletes it.
  HBITMAP CreateMask(HDC dc) const;

  void Draw(HDC dc, int x, int y) const;
  // Scaled to width x height with halftone stretching.
  void DrawStretched(HDC dc, int x, int y, int width, int height) const;

 private:
  GdiBitmap bitmap_;
};

}  // namespace karvelo
