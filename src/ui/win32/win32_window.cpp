#include "ui/win32/win32_window.h"

namespace karvelo {

Win32Window::~Win32Window() { DestroyQuietly(); }

void Win32Window::DestroyQuietly() {
  if (hwnd_ == nullptr) return;
  const HWND hwnd = hwnd_;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);  // no more messages to this object
  hwnd_ = nullptr;
  DestroyWindow(hwnd);
}

bool Win32Window::Create(const Creation& c) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  if (!GetClassInfoExW(instance, c.className, &known)) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = c.classStyle;
    wc.lpfnWndProc = &Win32Window::WindowProc;
    wc.hInstance = instance;
    wc.hCursor = c.cursor ? c.cursor : LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = c.background;
    wc.lpszClassName = c.className;
    if (!RegisterClassExW(&wc)) return false;
  }
  const WindowRect& r = c.rect;
  CreateWindowExW(c.exStyle, c.className, c.title.c_str(), c.style, r.left, r.top, r.width(), r.height(), c.parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance, this);
  return hwnd_ != nullptr;
}

LRESULT Win32Window::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT Win32Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandling(message, wParam, lParam);
}

LRESULT CALLBACK Win32Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  const LRESULT result = self->HandleMessage(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    self->OnDestroyed();
  }
  return result;
}

Size ClientSizeOf(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

WindowRect ChildRect(HWND child) {
  RECT r{};
  if (!GetWindowRect(child, &r)) return {};
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace karvelo
