// Icons made from the picture resources, drawn as Windows draws a button's
// icon: as it is while the button is enabled, greyed while it is disabled.
#include <gtest/gtest.h>

#include <windows.h>

#include "ui/win32/gdi_win32.h"

namespace karvelo {
namespace {

constexpr int kSide = 16;  // the sound buttons' pictures, 133 and 134

struct DrawnIcon {
  int face = 0;    // pixels left in the button face's colour
  int shadow = 0;  // pixels in the 3D shadow colour
  int other = 0;   // anything else: the picture's own colours
  COLORREF corner = 0;
};

// The icon drawn on a surface of the button face's colour, disabled through
// DrawState as a disabled button draws it.
DrawnIcon Draw(HICON icon, bool disabled) {
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP surface = CreateCompatibleBitmap(screen, kSide + 2, kSide + 2);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ previous = SelectObject(dc, surface);
  const RECT all{0, 0, kSide + 2, kSide + 2};
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  if (disabled) {
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, 0, 0, kSide, kSide, DST_ICON | DSS_DISABLED);
  } else {
    DrawIconEx(dc, 0, 0, icon, kSide, kSide, 0, nullptr, DI_NORMAL);
  }
  DrawnIcon drawn;
  drawn.corner = GetPixel(dc, 0, 0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      if (c == GetSysColor(COLOR_BTNFACE)) ++drawn.face;
      else if (c == GetSysColor(COLOR_3DSHADOW)) ++drawn.shadow;
      else ++drawn.other;
    }
  }
  SelectObject(dc, previous);
  DeleteObject(surface);
  DeleteDC(dc);
  return drawn;
}

TEST(IconFromPicture, ClearPixelsShowTheFaceAndADisabledIconIsGreyed) {
  for (int picture : {133, 134}) {
    const HICON icon = IconFromPicture(picture);
    ASSERT_NE(icon, nullptr) << picture;
    const DrawnIcon enabled = Draw(icon, false);
    EXPECT_EQ(enabled.corner, GetSysColor(COLOR_BTNFACE)) << picture << ": the clear corner shows the face";
    EXPECT_GT(enabled.other, 20) << picture << ": the picture's colours";
    const DrawnIcon disabled = Draw(icon, true);
    EXPECT_EQ(disabled.corner, GetSysColor(COLOR_BTNFACE)) << picture;
    EXPECT_GT(disabled.shadow, 20) << picture << ": the picture's shape in grey";
    EXPECT_GT(disabled.face, kSide * kSide / 4) << picture << ": the clear part stays clear";
    DestroyIcon(icon);
  }
}

}  // namespace
}  // namespace karvelo
