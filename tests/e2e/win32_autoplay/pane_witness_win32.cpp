#include "pane_witness_win32.h"

#include "integration/ui_window_win32/window_test_support_win32.h"
#include "ui/button_pictures.h"
#include "ui/win32/skin_dialog_win32.h"

namespace karvelo::e2e {

namespace {
constexpr auto kRepaint = std::chrono::milliseconds(150);
}  // namespace

// The assistant's skinned dialog as it opens (expanded), texts set by the
// witness. Its buttons are hidden: only the main window places them, and
// where they are made they would cover the panes.
class PaneWitness::Drawing : public CSkinDialog {
 public:
  explicit Drawing(Size client) : CSkinDialog("Pane witness", client, kSkinPicture) {
    InitSkinDialog();
    for (CBitmapBtn* button : {&AutoPlayButton(), &PlayHintButton(), &ShowHintButton(), &CollapseButton()}) {
      ShowWindow(button->handle(), SW_HIDE);
    }
  }
};

PaneWitness::PaneWitness(Win32Desktop& desktop, HWND assistant, Point origin)
    : desktop_(desktop), assistant_(assistant), drawing_(std::make_unique<Drawing>(ClientSizeOf(assistant))) {
  RECT outer{0, 0, 0, 0};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(drawing_->handle(), GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(drawing_->handle(), GWL_EXSTYLE)));
  // Placed while hidden, then shown: moving a shown window races with the
  // window manager's placement, and Wine may keep the old place.
  SetWindowPos(drawing_->handle(), HWND_TOPMOST, origin.x + outer.left, origin.y + outer.top, 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(drawing_->handle(), SW_SHOWNOACTIVATE);
  test::Pump(kRepaint);
}

PaneWitness::~PaneWitness() = default;

int64_t PaneWitness::Differences(int pane, const std::string& text) {
  if (drawing_->PaneText(pane) != text) {
    drawing_->SetStatusText(pane, text, true);
    test::Pump(kRepaint);
  }
  const Bitmap drawn = test::CaptureClient(desktop_, drawing_->handle());
  const Bitmap shown = test::CaptureClient(desktop_, assistant_);
  if (drawn.empty() || drawn.width != shown.width || drawn.height != shown.height) return -1;
  const WindowRect r = drawing_->PaneRects().at(static_cast<size_t>(pane));
  int64_t differences = 0;
  for (int32_t y = r.top; y < r.bottom; ++y) {
    for (int32_t x = r.left; x < r.right; ++x) differences += drawn.at(x, y) != shown.at(x, y);
  }
  return differences;
}

}  // namespace karvelo::e2e
