// Transparent drawing with the window system's own drawing surfaces.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include "ui/wx/trans_bmp_wx.h"

namespace karvelo {
namespace {

const wxColour kBackground(20, 40, 200);

wxImage Filled(int width, int height, const wxColour& colour) {
  wxImage image(width, height);
  image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
  return image;
}

// Draws on a surface filled with kBackground and returns what it shows.
template <typename Paint>
wxImage DrawnOnBackground(int width, int height, Paint paint) {
  wxBitmap target(Filled(width, height, kBackground));
  {
    wxMemoryDC dc(target);
    paint(dc);
  }
  return target.ConvertToImage();
}

wxColour At(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST(CTransBmp, WhiteBorderShowsWhatIsUnderneath) {
  wxImage picture = Filled(6, 6, *wxWHITE);
  picture.SetRGB(wxRect(1, 1, 4, 4), 200, 10, 10);
  const CTransBmp bitmap(picture);
  const wxImage shot = DrawnOnBackground(10, 10, [&](wxDC& dc) { bitmap.Draw(dc, 2, 2); });
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool interior = x >= 3 && x <= 6 && y >= 3 && y <= 6;
      EXPECT_EQ(At(shot, x, y), interior ? wxColour(200, 10, 10) : kBackground) << x << "," << y;
    }
  }
}

TEST(CTransBmp, StretchedPictureStaysInsideItsBox) {
  wxImage picture = Filled(376, 187, wxColour(10, 120, 40));
  picture.SetRGB(wxRect(100, 50, 40, 40), 255, 255, 255);  // a white card face
  const CTransBmp bitmap(picture);
  const wxImage shot =
      DrawnOnBackground(227, 200, [&](wxDC& dc) { dc.DrawBitmap(bitmap.Stretched(210, 160), 1, 6, true); });
  int inside = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 227; ++x) {
      const bool inBox = x >= 1 && x < 211 && y >= 6 && y < 166;
      if (!inBox) {
        ASSERT_EQ(At(shot, x, y), kBackground) << x << "," << y;
      } else if (At(shot, x, y) == wxColour(10, 120, 40)) {
        ++inside;
      }
    }
  }
  EXPECT_GT(inside, 210 * 160 / 2);
  // The middle of the white face shows the surface under it.
  EXPECT_EQ(At(shot, 1 + 120 * 210 / 376, 6 + 70 * 160 / 187), kBackground);
}

TEST(CTransBmp, EmptyBitmapDrawsNothing) {
  const CTransBmp empty;
  const wxImage shot = DrawnOnBackground(8, 8, [&](wxDC& dc) {
    empty.Draw(dc, 0, 0);
    EXPECT_FALSE(empty.Stretched(8, 8).IsOk());
  });
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(At(shot, x, y), kBackground);
  }
}

}  // namespace
}  // namespace karvelo
