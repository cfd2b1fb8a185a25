#include "integration/win32_platform/test_window.h"

#include <thread>

namespace karvelo::testing_win32 {
namespace {

void RegisterClassOnce(const std::wstring& name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = name.c_str();
  RegisterClassExW(&windowClass);  // a second window of the class finds it registered
}

void PumpWaiting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

WindowLayout Layout(std::wstring className, Point position, Size size) {
  WindowLayout layout;
  layout.className = std::move(className);
  layout.position = position;
  layout.size = size;
  return layout;
}

TestWindow::TestWindow(const WindowLayout& layout) : layout_(layout) {
  RegisterClassOnce(layout.className, &TestWindow::Procedure);
  hwnd_ = CreateWindowExW(layout.exStyle, layout.className.c_str(), layout.title.c_str(), layout.style,
                          layout.position.x, layout.position.y, layout.size.width, layout.size.height,
                          layout.parent, nullptr, GetModuleHandleW(nullptr), this);
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  PumpFor(std::chrono::milliseconds(100));
}

TestWindow::~TestWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  PumpFor(std::chrono::milliseconds(20));
}

Point TestWindow::ClientOrigin() const {
  POINT origin{0, 0};
  ClientToScreen(hwnd_, &origin);
  return {origin.x, origin.y};
}

LRESULT CALLBACK TestWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT:
      self->Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      self->received_.push_back({message, wParam,
                                 {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))}});
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      self->received_.push_back({message, wParam, {}});
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

void TestWindow::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(hwnd_, &paint);
  RECT inside;
  GetClientRect(hwnd_, &inside);
  const int width = inside.right, height = inside.bottom;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, layout_.background);
  if (layout_.patterned) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = PatternColor(x, y);
    }
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  EndPaint(hwnd_, &paint);
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    PumpWaiting();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void PumpFor(std::chrono::milliseconds time) {
  PumpUntil([] { return false; }, time);
}

}  // namespace karvelo::testing_win32
