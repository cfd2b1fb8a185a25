#pragma once
#include "ui/win32/win32_window.h"

namespace karvelo {

// A paint surface for one WM_PAINT that draws into an off-screen bitmap of
// the window's client size and copies it to the window in one step when it
// ends, so that a paint in several layers does not flicker. Lives on the
// stack of the paint handler; the window must not erase its background.
class CBufferDC {
 public:
  explicit CBufferDC(HWND window);
  CBufferDC(const CBufferDC&) = delete;
  CBufferDC& operator=(const CBufferDC&) = delete;
  ~CBufferDC();

  // The surface to draw on: the off-screen one when it could be made, else
  // the window's own.
  HDC dc() const { return memory_ ? memory_ : paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  RECT client_{};
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace karvelo
