#pragma once
#include "ui/win32/win32_window.h"

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace karvelo {

// A GDI bitmap owned by one object; deleted with it.
class GdiBitmap {
 public:
  GdiBitmap() = default;
  explicit GdiBitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
  GdiBitmap(GdiBitmap&& other) noexcept : bitmap_(other.Release()) {}
  GdiBitmap& operator=(GdiBitmap&& other) noexcept;
  ~GdiBitmap();

  HBITMAP get() const { return bitmap_; }
  bool IsOk() const { return bitmap_ != nullptr; }
  // Width and height from the bitmap's header; 0 x 0 when empty.
  Size size() const;
  HBITMAP Release();

 private:
  HBITMAP bitmap_ = nullptr;
};

// A captured or decoded picture as a 32-bit top-down DIB section (palette
// indices resolved); empty for an empty picture.
GdiBitmap DibFromBitmap(const Bitmap& bitmap);

// A picture embedded under res/ by its resource number (res/ui/<number>.png),
// decoded into a DIB section; empty when it is missing or cannot be decoded.
GdiBitmap LoadPicture(int number);

// An icon made from a picture resource (128, 133, 134); null when missing.
// The caller destroys it.
HICON IconFromPicture(int number);

// Paints the area of `skin` that starts at `from` over (0, 0) to `size` of
// the surface; what the picture does not cover is black.
void DrawSkinArea(HDC dc, const GdiBitmap& skin, Point from, Size size);

// The window's pixels per inch (GetDpiForWindow where the system has it, else
// the screen's logical resolution).
int WindowDpi(HWND window);

// The outer size of `window` (its style and menu bar) around a client area,
// with the frame the system draws at the window's DPI.
Size OuterSizeFor(HWND window, Size client);

}  // namespace karvelo
