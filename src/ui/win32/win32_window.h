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
#include <string_view>

#include "platform/geometry.h"
#include "platform/win32/win32_text.h"

namespace karvelo {

// One window handle owned by one object: the window procedure finds the
// object and hands every message to its HandleMessage. Each kind of window
// registers its own class once. Destroying the object destroys the window;
// a window destroyed by the system (a child with its parent) leaves the
// object without a handle and calls OnDestroyed.
// UTF-8 text to and from the system's UTF-16, under short names.
inline std::wstring Widen(std::string_view text) { return win32::WideFromUtf8(text); }
inline std::string Narrow(std::wstring_view text) { return win32::Utf8FromWide(text); }

// A window's client size, and a child's place in its parent's client area.
Size ClientSizeOf(HWND window);
WindowRect ChildRect(HWND child);

class Win32Window {
 public:
  Win32Window() = default;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;
  virtual ~Win32Window();

  HWND handle() const { return hwnd_; }

  Size ClientSize() const { return ClientSizeOf(hwnd_); }

 protected:
  struct Creation {
    const wchar_t* className;
    DWORD classStyle = 0;
    HBRUSH background = nullptr;  // none: every paint covers the whole window
    HCURSOR cursor = nullptr;     // none: the arrow
    DWORD exStyle = 0;
    DWORD style = 0;
    std::wstring title{};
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
  // Destroys the window without passing it any more messages: for the
  // destructor of a derived window whose members go before the base's.
  void DestroyQuietly();

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};

}  // namespace karvelo
