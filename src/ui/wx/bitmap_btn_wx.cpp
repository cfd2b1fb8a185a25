#include "ui/wx/bitmap_btn_wx.h"

#include <wx/dcclient.h>

#include "ui/wx/picture_loading_wx.h"

namespace karvelo {

CBitmapBtn::CBitmapBtn(wxWindow* parent, wxWindowID id, const wxString& label, const wxRect& rect)
    : wxControl(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE) {
  SetLabel(label);
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the picture covers every pixel
  SetCursor(wxCursor(wxCURSOR_HAND));
  Bind(wxEVT_PAINT, &CBitmapBtn::OnPaint, this);
  Bind(wxEVT_ENTER_WINDOW, &CBitmapBtn::OnPointerOver, this);
  Bind(wxEVT_MOTION, &CBitmapBtn::OnPointerOver, this);
  Bind(wxEVT_LEAVE_WINDOW, &CBitmapBtn::OnPointerLeft, this);
  Bind(wxEVT_LEFT_DOWN, &CBitmapBtn::OnPrimaryDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CBitmapBtn::OnPrimaryDown, this);
  Bind(wxEVT_LEFT_UP, &CBitmapBtn::OnPrimaryUp, this);
  Bind(wxEVT_KILL_FOCUS, &CBitmapBtn::OnFocusLost, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CBitmapBtn::OnCaptureLost, this);
}

void CBitmapBtn::SetBitmaps(const ButtonPictures& pictures) {
  pictures_ = pictures;
  for (ButtonFace face : {ButtonFace::Normal, ButtonFace::Hot, ButtonFace::Pressed, ButtonFace::Disabled}) {
    bitmaps_[static_cast<size_t>(face)] = wxBitmap(LoadPicture(PictureFor(pictures, face)));
  }
  tracker_.Reset();
  LetGoOfMouse();
}

bool CBitmapBtn::Enable(bool enable) {
  if (!enable) {
    tracker_.Reset();
    LetGoOfMouse();
  }
  const bool changed = wxControl::Enable(enable);
  Refresh();
  return changed;
}

wxSize CBitmapBtn::DoGetBestSize() const {
  const wxBitmap& normal = bitmaps_[static_cast<size_t>(ButtonFace::Normal)];
  return normal.IsOk() ? normal.GetSize() : wxSize(95, 30);
}

void CBitmapBtn::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxBitmap& picture = bitmaps_[static_cast<size_t>(Face())];
  if (picture.IsOk()) {
    dc.DrawBitmap(picture, 0, 0);
    return;
  }
  // No picture: a plain face with the label, so the button stays usable.
  const wxSize size = GetClientSize();
  dc.SetBrush(*wxLIGHT_GREY_BRUSH);
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(0, 0, size.x, size.y);
  dc.DrawLabel(GetLabel(), wxRect(size), wxALIGN_CENTRE);
}

void CBitmapBtn::RepaintIf(bool changed) {
  if (changed) Refresh();
}

void CBitmapBtn::LetGoOfMouse() {
  if (HasCapture()) ReleaseMouse();
}

void CBitmapBtn::OnPointerOver(wxMouseEvent& event) {
  event.Skip();
  // While the button holds the mouse, moves arrive from anywhere.
  if (!GetClientRect().Contains(event.GetPosition())) {
    RepaintIf(tracker_.PointerLeft());
    return;
  }
  RepaintIf(tracker_.PointerOver(event.LeftIsDown()));
}

void CBitmapBtn::OnPointerLeft(wxMouseEvent& event) {
  event.Skip();
  RepaintIf(tracker_.PointerLeft());
}

void CBitmapBtn::OnPrimaryDown(wxMouseEvent& event) {
  event.Skip();
  if (!HasCapture()) CaptureMouse();
  RepaintIf(tracker_.PrimaryDown());
}

void CBitmapBtn::OnPrimaryUp(wxMouseEvent& event) {
  event.Skip();
  LetGoOfMouse();
  const bool click = tracker_.PrimaryUp() && GetClientRect().Contains(event.GetPosition());
  Refresh();
  if (!click) return;
  wxCommandEvent command(wxEVT_BUTTON, GetId());
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

void CBitmapBtn::OnFocusLost(wxFocusEvent& event) {
  event.Skip();
  RepaintIf(tracker_.FocusLost());
}

void CBitmapBtn::OnCaptureLost(wxMouseCaptureLostEvent&) { RepaintIf(tracker_.CaptureLost()); }

}  // namespace karvelo
