#include "ui/win32/bitmap_btn_win32.h"

#include <windowsx.h>


namespace karvelo {

CBitmapBtn::CBitmapBtn(HWND parent, int id, const std::string& label, const WindowRect& rect) {
  Create({.className = kClassName,
          .cursor = LoadCursorW(nullptr, IDC_HAND),
          .style = WS_CHILD | WS_VISIBLE,
          .title = Widen(label),
          .rect = rect,
          .parent = parent,
          .id = id});
}

void CBitmapBtn::SetBitmaps(const ButtonPictures& pictures) {
  pictures_ = pictures;
  for (ButtonFace face : {ButtonFace::Normal, ButtonFace::Hot, ButtonFace::Pressed, ButtonFace::Disabled}) {
    bitmaps_[static_cast<size_t>(face)] = LoadPicture(PictureFor(pictures, face));
  }
  tracker_.Reset();
  LetGoOfMouse();
}

LRESULT CBitmapBtn::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the picture covers every pixel
    case WM_MOUSEMOVE: OnMouseMove(wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnPrimaryDown(); return 0;
    case WM_LBUTTONUP: OnPrimaryUp({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_KILLFOCUS: RepaintIf(tracker_.FocusLost()); return 0;
    case WM_CAPTURECHANGED: OnCaptureLost(); return 0;
    case WM_ENABLE:
      if (wParam == FALSE) {
        tracker_.Reset();
        LetGoOfMouse();
      }
      InvalidateRect(handle(), nullptr, FALSE);
      return 0;
    default: return DefaultHandling(message, wParam, lParam);
  }
}

void CBitmapBtn::OnPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(handle(), &paint);
  const GdiBitmap& picture = bitmaps_[static_cast<size_t>(Face())];
  const Size size = ClientSize();
  if (picture.IsOk()) {
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ previous = SelectObject(source, picture.get());
    BitBlt(dc, 0, 0, size.width, size.height, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
  } else {
    // No picture: a plain face with the label, so the button stays usable.
    RECT all{0, 0, size.width, size.height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    FrameRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    wchar_t label[64] = {};
    GetWindowTextW(handle(), label, 64);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, label, -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  EndPaint(handle(), &paint);
}

bool CBitmapBtn::Contains(POINT at) const {
  RECT client;
  GetClientRect(handle(), &client);
  return PtInRect(&client, at) != FALSE;
}

// The button holds the mouse while the pointer is over it, so that it also
// sees the move that takes the pointer away; it lets go then, unless the
// primary button is held.
void CBitmapBtn::OnMouseMove(WPARAM keys, POINT at) {
  const bool primaryHeld = (keys & MK_LBUTTON) != 0;
  if (Contains(at)) {
    RepaintIf(tracker_.PointerOver(primaryHeld));
    if (tracker_.hot() && GetCapture() != handle()) SetCapture(handle());
    return;
  }
  RepaintIf(tracker_.PointerLeft());
  if (!primaryHeld) LetGoOfMouse();
}

void CBitmapBtn::OnPrimaryDown() {
  if (GetCapture() != handle()) SetCapture(handle());
  RepaintIf(tracker_.PrimaryDown());
}

void CBitmapBtn::OnPrimaryUp(POINT at) {
  const bool click = tracker_.PrimaryUp() && Contains(at);
  if (!Contains(at)) {
    tracker_.PointerLeft();
    LetGoOfMouse();
  }
  InvalidateRect(handle(), nullptr, FALSE);
  if (!click) return;
  const int id = GetDlgCtrlID(handle());
  SendMessageW(GetParent(handle()), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(handle()));
}

// Another window took the mouse, or the button let go: a pointer that is no
// longer over the button leaves it unlit.
void CBitmapBtn::OnCaptureLost() {
  bool changed = tracker_.CaptureLost();
  POINT cursor{};
  if (GetCursorPos(&cursor) && WindowFromPoint(cursor) != handle()) changed |= tracker_.PointerLeft();
  RepaintIf(changed);
}

void CBitmapBtn::RepaintIf(bool changed) {
  if (changed) InvalidateRect(handle(), nullptr, FALSE);
}

void CBitmapBtn::LetGoOfMouse() {
  if (GetCapture() == handle()) ReleaseCapture();
}

}  // namespace karvelo
