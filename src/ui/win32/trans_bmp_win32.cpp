#include "ui/win32/trans_bmp_win32.h"

namespace karvelo {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A memory surface with one bitmap selected, put back on destruction.
class SelectedBitmap {
 public:
  SelectedBitmap(HDC compatibleWith, HBITMAP bitmap)
      : dc_(CreateCompatibleDC(compatibleWith)), previous_(SelectObject(dc_, bitmap)) {}
  ~SelectedBitmap() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  SelectedBitmap(const SelectedBitmap&) = delete;
  SelectedBitmap& operator=(const SelectedBitmap&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace

HBITMAP CTransBmp::CreateMask(HDC dc) const {
  const Size size = GetSize();
  const HBITMAP mask = CreateBitmap(size.width, size.height, 1, 1, nullptr);
  SelectedBitmap monochrome(dc, mask);
  SelectedBitmap colour(dc, bitmap_.get());
  // Colour to monochrome: pixels of the source's background colour become 1.
  SetBkColor(colour.dc(), kWhite);
  BitBlt(monochrome.dc(), 0, 0, size.width, size.height, colour.dc(), 0, 0, SRCCOPY);
  return mask;
}

void CTransBmp::Draw(HDC dc, int x, int y) const {
  const Size size = GetSize();
  DrawStretched(dc, x, y, size.width, size.height);
}

void CTransBmp::DrawStretched(HDC dc, int x, int y, int width, int height) const {
  if (!IsOk() || width <= 0 || height <= 0) return;
  const Size size = GetSize();
  GdiBitmap mask(CreateMask(dc));
  GdiBitmap workBitmap(CreateCompatibleBitmap(dc, width, height));
  SelectedBitmap work(dc, workBitmap.get());
  SelectedBitmap picture(dc, bitmap_.get());
  SelectedBitmap maskSurface(dc, mask.get());

  BitBlt(work.dc(), 0, 0, width, height, dc, x, y, SRCCOPY);
  // Monochrome to colour: a mask bit 1 acts as all ones, a bit 0 as all zeros.
  SetBkColor(work.dc(), kWhite);
  SetTextColor(work.dc(), RGB(0, 0, 0));
  const bool natural = width == size.width && height == size.height;
  if (!natural) {
    SetStretchBltMode(work.dc(), HALFTONE);
    SetBrushOrgEx(work.dc(), 0, 0, nullptr);
  }
  // work ^ picture, & mask, ^ picture: the target where the picture is white,
  // the picture elsewhere.
  for (const auto& [source, operation] : {std::pair{picture.dc(), SRCINVERT}, std::pair{maskSurface.dc(), SRCAND},
                                          std::pair{picture.dc(), SRCINVERT}}) {
    if (natural) {
      BitBlt(work.dc(), 0, 0, width, height, source, 0, 0, operation);
    } else {
      StretchBlt(work.dc(), 0, 0, width, height, source, 0, 0, size.width, size.height, operation);
    }
  }
  BitBlt(dc, x, y, width, height, work.dc(), 0, 0, SRCCOPY);
}

}  // namespace karvelo
