#include "ui/win32/buffer_dc_win32.h"

namespace karvelo {

CBufferDC::CBufferDC(HWND window) : window_(window) {
  BeginPaint(window_, &paint_);
  if (paint_.hdc == nullptr) return;
  GetClientRect(window_, &client_);
  const int width = client_.right - client_.left;
  const int height = client_.bottom - client_.top;
  if (width <= 0 || height <= 0) return;
  memory_ = CreateCompatibleDC(paint_.hdc);
  bitmap_ = CreateCompatibleBitmap(paint_.hdc, width, height);
  if (memory_ == nullptr || bitmap_ == nullptr) {
    if (bitmap_) DeleteObject(bitmap_);
    if (memory_) DeleteDC(memory_);
    memory_ = nullptr;
    bitmap_ = nullptr;
    return;
  }
  previous_ = SelectObject(memory_, bitmap_);
}

CBufferDC::~CBufferDC() {
  if (memory_ != nullptr) {
    BitBlt(paint_.hdc, client_.left, client_.top, client_.right - client_.left, client_.bottom - client_.top, memory_,
           0, 0, SRCCOPY);
    SelectObject(memory_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
  }
  EndPaint(window_, &paint_);
}

}  // namespace karvelo
