#include "platform/win32/win32_timer_host.h"

#include <windows.h>

namespace karvelo {
namespace {

constexpr wchar_t kClassName[] = L"KarveloTimerHost";

// The window's user data is the host's handler.
LRESULT CALLBACK TimerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    auto* handler = reinterpret_cast<std::function<void(int)>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (handler != nullptr) (*handler)(static_cast<int>(wParam));
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

Win32TimerHost::Win32TimerHost(std::function<void(int id)> handler) : handler_(std::move(handler)) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &TimerWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);  // fails harmlessly when a host registered it before
  window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  if (window_ != nullptr) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&handler_));
}

Win32TimerHost::~Win32TimerHost() {
  if (window_ != nullptr) DestroyWindow(window_);  // its timers go with it
}

// SetTimer on a window replaces a timer of the same identifier.
void Win32TimerHost::SetTimer(int id, uint32_t periodMs) {
  if (window_ != nullptr) ::SetTimer(window_, static_cast<UINT_PTR>(id), periodMs, nullptr);
}

void Win32TimerHost::KillTimer(int id) {
  if (window_ != nullptr) ::KillTimer(window_, static_cast<UINT_PTR>(id));
}

}  // namespace karvelo
