#pragma once
// Wide-character system calls, and no min/max macros.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

#include "platform/geometry.h"

namespace karvelo {

// One window handle owned by one object: the window procedure finds the
// object and hands every message to its HandleMessage. Each kind of window
// registers its own class once. Destroying the object destroys the window;
// a window destroyed by the system (a child with its parent) leaves the
// object without a handle and calls OnDestroyed.
class Win32Window {
 public:
  Win32Window() = default;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;
  virtual ~Win32Window();

  HWND handle() const { return hwnd_; }

  // Client rectangle and the window's place in its parent's client area.
  Size ClientSize() const;
  WindowRect RectInParent() const;

 protected:
  struct Creation {
    const wchar_t* className;
    DWORD classStyle = 0;
    HBRUSH background = nullptr;  // none: every paint covers the whole window
    HCURSOR cursor = nullptr;     // none: the arrow
    DWORD exStyle = 0;
    DWORD style = 0;
    std::wstring title;
    WindowRect rect{};  // in the parent's client area, or on the screen
    HWND parent = nullptr;
    int id = 0;  // a child's control identifier
  };
  // Registers the class (once per name) and creates the window. False when
  // the system refuses.
  bool Create(const Creation& creation);

  // The default handling of a message.
  LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // After the last message (WM_NCDESTROY); the handle is gone.
  virtual void OnDestroyed() {}

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};

// UTF-8 and the system's UTF-16.
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

}  // namespace karvelo
