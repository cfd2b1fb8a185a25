#include "ui/wx/trans_bmp_wx.h"

namespace karvelo {

CTransBmp::CTransBmp(const wxImage& image) {
  if (image.IsOk()) wxBitmap::operator=(wxBitmap(image));
}

wxImage CTransBmp::TransparentImage() const {
  wxImage image = ConvertToImage();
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

void CTransBmp::Draw(wxDC& dc, int x, int y) const {
  if (!IsOk()) return;
  dc.DrawBitmap(wxBitmap(TransparentImage()), x, y, true);
}

void CTransBmp::DrawStretched(wxDC& dc, int x, int y, int width, int height) const {
  if (!IsOk() || width <= 0 || height <= 0) return;
  const wxImage scaled = TransparentImage().Scale(width, height, wxIMAGE_QUALITY_HIGH);
  dc.DrawBitmap(wxBitmap(scaled), x, y, true);
}

}  // namespace karvelo
