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
  // Scaled to width x height with a smoothing filter; the transparency is
  // scaled with the colours, so the edges of white areas blend.
  void DrawStretched(wxDC& dc, int x, int y, int width, int height) const;

 private:
  // The picture with an alpha channel: 0 where it is white, else 255.
  wxImage TransparentImage() const;
};

}  // namespace karvelo
