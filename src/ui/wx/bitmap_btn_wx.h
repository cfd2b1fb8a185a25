#pragma once
#include <array>

#include <wx/bitmap.h>
#include <wx/control.h>

#include "ui/button_pictures.h"
#include "ui/button_tracker.h"

namespace karvelo {

// A command button drawn entirely from four pictures (normal, hot, pressed,
// disabled). It lights up under the mouse, shows the hand cursor, never takes
// the focus from the keyboard and draws no focus rectangle. A click sends
// wxEVT_BUTTON with the button's id to its parent, like a push button.
class CBitmapBtn : public wxControl {
 public:
  CBitmapBtn() = default;
  CBitmapBtn(wxWindow* parent, wxWindowID id, const wxString& label, const wxRect& rect);

  // Loads the four pictures; the button is no longer hot and lets go of the
  // mouse. Does not repaint: the caller repaints the window.
  void SetBitmaps(const ButtonPictures& pictures);
  const ButtonPictures& pictures() const { return pictures_; }

  // The picture the next paint shows.
  ButtonFace Face() const { return tracker_.Face(!IsThisEnabled()); }

  bool Enable(bool enable = true) override;
  bool AcceptsFocusFromKeyboard() const override { return false; }

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnPointerOver(wxMouseEvent& event);
  void OnPointerLeft(wxMouseEvent& event);
  void OnPrimaryDown(wxMouseEvent& event);
  void OnPrimaryUp(wxMouseEvent& event);
  void OnFocusLost(wxFocusEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void RepaintIf(bool changed);
  void LetGoOfMouse();

  ButtonPictures pictures_{};
  std::array<wxBitmap, 4> bitmaps_;  // by ButtonFace
  ButtonTracker tracker_;
};

}  // namespace karvelo
