#pragma once
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

namespace karvelo {

// A bitmap that draws itself with pure white (255, 255, 255) left out, at its
// natural size or stretched. One that holds no picture draws nothing.
class CTransBmp : public wxBitmap {
 public:
  CTransBmp() = default;
  explicit CTransBmp(const wxImage& image);

  void Draw(wxDC& dc, int x, int y) const;

  // What to draw (with its mask) for the picture at its natural size, or
  // scaled to width x height with a smoothing filter: the transparency is
  // scaled with the colours, so the edges of white areas blend. A caller may
  // keep them; an invalid bitmap when there is nothing to draw.
  const wxBitmap& Natural() const { return natural_; }
  wxBitmap Stretched(int width, int height) const;

 private:
  // The picture with an alpha channel: 0 where it is white, else 255.
  wxImage transparent_;
  wxBitmap natural_;
};

}  // namespace karvelo
