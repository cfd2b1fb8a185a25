#pragma once
#include <array>
#include <string>

#include "ui/button_pictures.h"
#include "ui/button_tracker.h"
#include "ui/win32/gdi_win32.h"

namespace karvelo {

// A command button drawn entirely from four pictures (normal, hot, pressed,
// disabled). It lights up under the mouse, shows the hand cursor, never takes
// the focus and draws no focus rectangle. A click sends WM_COMMAND
// (BN_CLICKED, its id) to its parent, like a push button. Its window text is
// its label.
class CBitmapBtn : public Win32Window {
 public:
  static constexpr const wchar_t* kClassName = L"KarveloBitmapButton";

  // A child of `parent` with this id, label and rectangle (client pixels).
  CBitmapBtn(HWND parent, int id, const std::string& label, const WindowRect& rect);

  // Loads the four pictures; the button is no longer hot and lets go of the
  // mouse. Does not repaint: the caller repaints the window.
  void SetBitmaps(const ButtonPictures& pictures);
  const ButtonPictures& pictures() const { return pictures_; }

  // The picture the next paint shows.
  ButtonFace Face() const { return tracker_.Face(!IsWindowEnabled(handle())); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  void OnMouseMove(WPARAM keys, POINT at);
  void OnPrimaryDown();
  void OnPrimaryUp(POINT at);
  void OnCaptureLost();
  void RepaintIf(bool changed);
  void LetGoOfMouse();
  bool Contains(POINT at) const;

  ButtonPictures pictures_{};
  std::array<GdiBitmap, 4> bitmaps_;  // by ButtonFace
  ButtonTracker tracker_;
};

}  // namespace karvelo
