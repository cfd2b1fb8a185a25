#include "ui/win32/gdi_win32.h"

#include <algorithm>
#include <vector>

#include "platform/resources.h"
#include "screen/png_io.h"
#include "ui/button_pictures.h"

namespace karvelo {

GdiBitmap& GdiBitmap::operator=(GdiBitmap&& other) noexcept {
  if (this != &other) {
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = other.Release();
  }
  return *this;
}

GdiBitmap::~GdiBitmap() {
  if (bitmap_) DeleteObject(bitmap_);
}

Size GdiBitmap::size() const {
  BITMAP header{};
  if (bitmap_ == nullptr || GetObjectW(bitmap_, sizeof header, &header) == 0) return {};
  return {header.bmWidth, header.bmHeight < 0 ? -header.bmHeight : header.bmHeight};
}

HBITMAP GdiBitmap::Release() {
  const HBITMAP bitmap = bitmap_;
  bitmap_ = nullptr;
  return bitmap;
}

GdiBitmap DibFromBitmap(const Bitmap& bitmap) {
  const size_t count = static_cast<size_t>(std::max(bitmap.width, 0)) * static_cast<size_t>(std::max(bitmap.height, 0));
  if (bitmap.empty() || bitmap.pixels.size() < count) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = bitmap.width;
  info.bmiHeader.biHeight = -bitmap.height;  // rows from the top, as the picture holds them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (dib == nullptr || bits == nullptr) return GdiBitmap(dib);
  // 0x00RRGGBB is the DIB's blue, green, red, unused byte order on this machine.
  auto* out = static_cast<uint32_t*>(bits);
  const bool indexed = bitmap.depth <= 8;
  for (size_t i = 0; i < count; ++i) {
    uint32_t colour = bitmap.pixels[i];
    if (indexed) colour = colour < bitmap.palette.size() ? bitmap.palette[colour] : 0;
    out[i] = colour & 0xFFFFFFu;
  }
  GdiFlush();
  return GdiBitmap(dib);
}

GdiBitmap LoadPicture(int number) {
  const std::string_view bytes = platform::EmbeddedResource(PictureResourceName(number));
  if (bytes.empty()) return {};
  return DibFromBitmap(DecodePng(bytes));
}

HICON IconFromPicture(int number) {
  const PngWithAlpha picture = DecodePngWithAlpha(platform::EmbeddedResource(PictureResourceName(number)));
  const int width = picture.pixels.width, height = picture.pixels.height;
  if (width <= 0 || height <= 0) return nullptr;
  // The mask marks the picture's clear pixels, which show what lies under the
  // icon; the colour bitmap is black there, as the mask wants. A disabled
  // button greys what the mask leaves opaque: an all-opaque mask greys the
  // whole square into nothing.
  Bitmap colour = picture.pixels;
  const int rowBytes = (width + 15) / 16 * 2;  // monochrome rows are whole 16-bit words
  std::vector<uint8_t> maskBits(static_cast<size_t>(rowBytes) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      if (picture.alpha[i] >= 0x80) continue;
      colour.pixels[i] = 0;
      maskBits[static_cast<size_t>(y) * rowBytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  GdiBitmap colourBitmap = DibFromBitmap(colour);
  GdiBitmap mask(CreateBitmap(width, height, 1, 1, maskBits.data()));
  if (!colourBitmap.IsOk() || !mask.IsOk()) return nullptr;
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = colourBitmap.get();
  info.hbmMask = mask.get();
  return CreateIconIndirect(&info);  // copies both bitmaps
}

void DrawSkinArea(HDC dc, const GdiBitmap& skin, Point from, Size size) {
  RECT all{0, 0, size.width, size.height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const Size skinSize = skin.size();
  const int width = std::min(size.width, skinSize.width - from.x);
  const int height = std::min(size.height, skinSize.height - from.y);
  if (width <= 0 || height <= 0) return;
  const HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ previous = SelectObject(source, skin.get());
  BitBlt(dc, 0, 0, width, height, source, from.x, from.y, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
}

namespace {

// A function of user32 that older systems lack; null there.
template <typename Function>
Function User32Function(const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

int WindowDpi(HWND window) {
  // Windows 10 1607 and later; older systems report the screen's resolution.
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
  if (getDpiForWindow != nullptr && window != nullptr) {
    if (const UINT dpi = getDpiForWindow(window); dpi != 0) return static_cast<int>(dpi);
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = (GetDeviceCaps(screen, LOGPIXELSX) + GetDeviceCaps(screen, LOGPIXELSY)) / 2;
  ReleaseDC(nullptr, screen);
  return dpi;
}

Size OuterSizeFor(HWND window, Size client) {
  RECT r{0, 0, client.width, client.height};
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  const BOOL menu = GetMenu(window) != nullptr;
  // A per-monitor aware window's frame follows its monitor's DPI (Windows 10
  // 1607 and later); before, every frame has the system's metrics.
  using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = User32Function<AdjustForDpiFn>("AdjustWindowRectExForDpi");
  if (adjustForDpi == nullptr || !adjustForDpi(&r, style, menu, exStyle, static_cast<UINT>(WindowDpi(window)))) {
    AdjustWindowRectEx(&r, style, menu, exStyle);
  }
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace karvelo
