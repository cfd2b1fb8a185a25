#include "platform/win32/win32_desktop.h"

#include <windows.h>
#include <dwmapi.h>

#include <algorithm>

#include "platform/win32/win32_text.h"

namespace karvelo {

using win32::Utf8FromWide;

namespace {

// Larger captures are refused rather than allocated (8192 x 8192 pixels).
constexpr int64_t kMaxCapturePixels = int64_t{1} << 26;
constexpr int kDefaultDpi = 96;
// Class names are at most 256 characters; titles are read whole.
constexpr int kClassNameChars = 257;
constexpr int kFirstTitleChars = 256;
constexpr int kMaxTitleChars = 1 << 20;

HWND Handle(WindowId w) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(w)); }
WindowId Id(HWND h) { return static_cast<WindowId>(reinterpret_cast<uintptr_t>(h)); }

BOOL CALLBACK AppendWindow(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<WindowId>*>(list)->push_back(Id(hwnd));
  return TRUE;
}

// A function of user32 that older Windows versions lack, or null: importing it
// directly would keep the program from starting there.
template <typename Function>
Function OptionalUser32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

// Hidden by the desktop window manager though "visible" to user32: suspended
// store apps, windows on another virtual desktop.
bool IsCloaked(HWND hwnd) {
  DWORD cloaked = 0;
  return SUCCEEDED(DwmGetWindowAttribute(hwnd, DWMWA_CLOAKED, &cloaked, sizeof cloaked)) && cloaked != 0;
}

// The screen coordinate of the pixel's centre in the 0..65535 range over the
// virtual desktop. Windows maps an absolute coordinate back to a pixel by
// scaling with the desktop's extent (truncating or rounding, depending on the
// version); the centre lands on the same pixel either way.
LONG Normalised(int32_t pixel, int32_t origin, int32_t extent) {
  if (extent <= 0) return 0;
  const int64_t offset = int64_t{pixel} - origin;
  const int64_t value = ((2 * offset + 1) * 65536 + extent) / (2 * extent);
  return static_cast<LONG>(std::clamp<int64_t>(value, 0, 65535));
}

void SendOne(INPUT input) { SendInput(1, &input, sizeof input); }

// GDI objects released in reverse order of creation.
struct ScreenCopy {
  HDC screen = GetDC(nullptr);
  HDC memory = screen ? CreateCompatibleDC(screen) : nullptr;
  HBITMAP section = nullptr;
  HGDIOBJ previous = nullptr;
  void* bits = nullptr;

  ScreenCopy(int32_t width, int32_t height) {
    if (memory == nullptr) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    section = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section != nullptr) previous = SelectObject(memory, section);
  }
  ~ScreenCopy() {
    if (previous != nullptr) SelectObject(memory, previous);
    if (section != nullptr) DeleteObject(section);
    if (memory != nullptr) DeleteDC(memory);
    if (screen != nullptr) ReleaseDC(nullptr, screen);
  }
  ScreenCopy(const ScreenCopy&) = delete;
  ScreenCopy& operator=(const ScreenCopy&) = delete;
};

}  // namespace

WindowId Win32Desktop::DesktopWindow() { return Id(GetDesktopWindow()); }

// EnumWindows lists the top-level windows in z-order, topmost first.
std::vector<WindowId> Win32Desktop::TopLevelWindows() {
  std::vector<WindowId> out;
  EnumWindows(&AppendWindow, reinterpret_cast<LPARAM>(&out));
  return out;
}

bool Win32Desktop::Exists(WindowId w) { return w != 0 && IsWindow(Handle(w)); }

std::string Win32Desktop::ClassName(WindowId w) {
  if (w == 0) return {};
  wchar_t name[kClassNameChars];
  const int length = GetClassNameW(Handle(w), name, kClassNameChars);
  return length > 0 ? Utf8FromWide({name, static_cast<size_t>(length)}) : std::string();
}

// InternalGetWindowText reads the stored caption without sending the window a
// message, so a hung browser cannot hang the reader.
std::string Win32Desktop::Title(WindowId w) {
  if (w == 0) return {};
  std::wstring title(kFirstTitleChars, L'\0');
  for (;;) {
    const int length = InternalGetWindowText(Handle(w), title.data(), static_cast<int>(title.size()));
    if (length < static_cast<int>(title.size()) - 1 || title.size() >= kMaxTitleChars) {
      title.resize(static_cast<size_t>(std::max(length, 0)));
      return Utf8FromWide(title);
    }
    title.resize(title.size() * 4);
  }
}

// The frame as drawn: on Windows 10 and later GetWindowRect also counts the
// invisible resize borders around it, which show the desktop behind.
bool Win32Desktop::GetWindowRect(WindowId w, WindowRect& out) {
  if (w == 0) return false;
  RECT r{};
  if (FAILED(DwmGetWindowAttribute(Handle(w), DWMWA_EXTENDED_FRAME_BOUNDS, &r, sizeof r)) || r.right <= r.left) {
    if (!::GetWindowRect(Handle(w), &r)) return false;
  }
  out = WindowRect{r.left, r.top, r.right, r.bottom};
  return true;
}

bool Win32Desktop::IsVisible(WindowId w) {
  return w != 0 && IsWindowVisible(Handle(w)) && !IsCloaked(Handle(w));
}

bool Win32Desktop::IsMinimized(WindowId w) { return w != 0 && IsIconic(Handle(w)); }

// Tool windows are palettes and floating bars, never shown as applications.
bool Win32Desktop::IsSpecialWindow(WindowId w) {
  if (w == 0) return false;
  return (GetWindowLongPtrW(Handle(w), GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
}

// EnumChildWindows walks children in z-order and each child's own children
// right after it.
std::vector<WindowId> Win32Desktop::Descendants(WindowId w) {
  std::vector<WindowId> out;
  if (w == 0 || !IsWindow(Handle(w))) return out;
  EnumChildWindows(Handle(w), &AppendWindow, reinterpret_cast<LPARAM>(&out));
  return out;
}

WindowId Win32Desktop::WindowAt(Point screen) {
  const HWND hwnd = WindowFromPoint(POINT{screen.x, screen.y});
  return hwnd != nullptr ? Id(hwnd) : DesktopWindow();
}

WindowId Win32Desktop::TopLevelAncestor(WindowId w) {
  if (w == 0) return 0;
  if (w == DesktopWindow()) return w;
  return Id(GetAncestor(Handle(w), GA_ROOT));
}

WindowId Win32Desktop::Foreground() { return Id(GetForegroundWindow()); }

// Windows grants the foreground only to the process the user is working
// with; the program asks right after the player's own click in its window,
// which is such a moment, so no input-queue tricks are needed. When Windows
// refuses, it flashes the window's taskbar button instead and this answers
// false.
bool Win32Desktop::SetForeground(WindowId w) {
  if (!Exists(w)) return false;
  const HWND hwnd = Handle(w);
  // The window belongs to another program: ask without waiting for it.
  if (IsIconic(hwnd)) ShowWindowAsync(hwnd, SW_RESTORE);
  return SetForegroundWindow(hwnd) != 0;
}

bool Win32Desktop::CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) {
  const int64_t width = int64_t{right} - left + 1;
  const int64_t height = int64_t{bottom} - top + 1;
  if (width <= 0 || height <= 0 || width * height > kMaxCapturePixels) return false;
  out = Bitmap(static_cast<int32_t>(width), static_cast<int32_t>(height), 0);

  const int32_t screenLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int32_t screenTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int32_t x0 = std::max(left, screenLeft), y0 = std::max(top, screenTop);
  const int32_t x1 = static_cast<int32_t>(
      std::min<int64_t>(int64_t{right} + 1, int64_t{screenLeft} + GetSystemMetrics(SM_CXVIRTUALSCREEN)));
  const int32_t y1 = static_cast<int32_t>(
      std::min<int64_t>(int64_t{bottom} + 1, int64_t{screenTop} + GetSystemMetrics(SM_CYVIRTUALSCREEN)));
  if (x1 <= x0 || y1 <= y0) return true;  // wholly off screen: black

  const int32_t copyWidth = x1 - x0, copyHeight = y1 - y0;
  ScreenCopy copy(copyWidth, copyHeight);
  if (copy.previous == nullptr) return false;
  // CAPTUREBLT: layered windows (translucent or shaped) are on screen too.
  if (!BitBlt(copy.memory, 0, 0, copyWidth, copyHeight, copy.screen, x0, y0, SRCCOPY | CAPTUREBLT)) return false;
  GdiFlush();
  const auto* rows = static_cast<const uint32_t*>(copy.bits);
  for (int32_t y = 0; y < copyHeight; ++y) {
    const uint32_t* row = rows + static_cast<size_t>(y) * copyWidth;
    uint32_t* target = &out.at(x0 - left, y0 - top + y);
    // 32-bit DIB pixels are blue, green, red, unused: 0x00RRGGBB once masked.
    std::transform(row, row + copyWidth, target, [](uint32_t p) { return p & 0x00FFFFFFu; });
  }
  return true;
}

void Win32Desktop::MoveMouse(Point screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalised(screen.x, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN));
  input.mi.dy = Normalised(screen.y, GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
  SendOne(input);
}

// Injected button events are physical: Windows applies the swap setting to
// them as to the mouse's own, so the right button acts as primary when swapped.
void Win32Desktop::Button(MouseButton b, bool down) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (b == MouseButton::Left) {
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  } else {
    input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
  }
  SendOne(input);
}

void Win32Desktop::KeyEvent(Key k, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = k == Key::Control ? VK_CONTROL : '0';
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendOne(input);
}

Point Win32Desktop::CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

void Win32Desktop::SetCursorPos(Point screen) { ::SetCursorPos(screen.x, screen.y); }

// GetAsyncKeyState reports the physical buttons, whatever the swap setting.
bool Win32Desktop::IsButtonDown(MouseButton b) {
  return (GetAsyncKeyState(b == MouseButton::Left ? VK_LBUTTON : VK_RBUTTON) & 0x8000) != 0;
}

bool Win32Desktop::ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

bool Win32Desktop::IsControlDown() { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }

Size Win32Desktop::ScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// The reference window's DPI (Windows 10 1607 and later), else the system
// DPI, else what the screen's device context reports.
int Win32Desktop::Dpi() {
  using DpiForWindow = UINT(WINAPI*)(HWND);
  using DpiForSystem = UINT(WINAPI*)();
  static const auto forWindow = OptionalUser32Function<DpiForWindow>("GetDpiForWindow");
  static const auto forSystem = OptionalUser32Function<DpiForSystem>("GetDpiForSystem");
  if (forWindow != nullptr && dpiReference_ != 0 && IsWindow(Handle(dpiReference_))) {
    if (const UINT dpi = forWindow(Handle(dpiReference_)); dpi > 0) return static_cast<int>(dpi);
  }
  if (forSystem != nullptr) {
    if (const UINT dpi = forSystem(); dpi > 0) return static_cast<int>(dpi);
  }
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) return kDefaultDpi;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDefaultDpi;
}

}  // namespace karvelo
