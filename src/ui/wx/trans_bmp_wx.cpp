#include "ui/wx/trans_bmp_wx.h"

namespace karvelo {
namespace {

wxImage TransparentImage(wxImage image) {
  image.SetMask(false);  // only white is transparent
  if (!image.HasAlpha()) image.InitAlpha();
  const unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  for (int i = 0, n = image.GetWidth() * image.GetHeight(); i < n; ++i) {
    const bool white = rgb[3 * i] == 255 && rgb[3 * i + 1] == 255 && rgb[3 * i + 2] == 255;
    if (white) alpha[i] = 0;
  }
  return image;
}

}  // namespace

CTransBmp::CTransBmp(const wxImage& image) {
  if (!image.IsOk()) return;
  wxBitmap::operator=(wxBitmap(image));
  // Made once here rather than at every draw.
  transparent_ = TransparentImage(ConvertToImage());
  natural_ = wxBitmap(transparent_);
}

wxBitmap CTransBmp::Stretched(int width, int height) const {
  if (!IsOk() || width <= 0 || height <= 0) return wxBitmap();
  return wxBitmap(transparent_.Scale(width, height, wxIMAGE_QUALITY_HIGH));
}

void CTransBmp::Draw(wxDC& dc, int x, int y) const {
  if (IsOk()) dc.DrawBitmap(natural_, x, y, true);
}

}  // namespace karvelo
