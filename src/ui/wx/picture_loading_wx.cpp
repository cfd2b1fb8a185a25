#include "ui/wx/picture_loading_wx.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/mstream.h>

#include "platform/resources.h"
#include "ui/button_pictures.h"

namespace karvelo {

wxImage LoadPicture(int number) {
  const std::string_view bytes = platform::EmbeddedResource(PictureResourceName(number));
  if (bytes.empty()) return {};
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  wxImage image;
  if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return {};
  return image;
}

wxImage ToImage(const Bitmap& bitmap) {
  if (bitmap.empty() || bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * bitmap.height) return {};
  wxImage image(bitmap.width, bitmap.height, false);
  unsigned char* rgb = image.GetData();
  const bool indexed = bitmap.depth <= 8;
  for (size_t i = 0, n = static_cast<size_t>(bitmap.width) * bitmap.height; i < n; ++i) {
    uint32_t colour = bitmap.pixels[i];
    if (indexed) colour = colour < bitmap.palette.size() ? bitmap.palette[colour] : 0;
    rgb[3 * i] = RedOf(colour);
    rgb[3 * i + 1] = GreenOf(colour);
    rgb[3 * i + 2] = BlueOf(colour);
  }
  return image;
}

void DrawSkinArea(wxDC& dc, const wxBitmap& skin, wxPoint from, wxSize size) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxBLACK_BRUSH);
  dc.DrawRectangle(0, 0, size.x, size.y);
  if (!skin.IsOk()) return;
  const int width = std::min(size.x, skin.GetWidth() - from.x);
  const int height = std::min(size.y, skin.GetHeight() - from.y);
  if (width <= 0 || height <= 0) return;
  wxMemoryDC source;
  source.SelectObjectAsSource(skin);
  dc.Blit(0, 0, width, height, &source, from.x, from.y);
}

}  // namespace karvelo
