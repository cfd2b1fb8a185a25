#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "ui/pane_layout.h"
#include "ui/win32/bitmap_btn_win32.h"
#include "ui/win32/gdi_win32.h"

namespace karvelo {

// The main window's skinned base: its whole client area is one picture (the
// skin), painted without erasing; four bitmap buttons (AutoPlay 1003, Show
// Hint 1004, Play Hint 1005, Collapse/Expand 1006) and five text panes drawn
// straight onto the skin. While collapsed the skin is painted shifted up by
// the collapse offset, so the window shows the bottom of the picture. A
// top-level window with a caption, system menu and minimise box, not
// resizable by the user and without a maximise box.
class CSkinDialog : public Win32Window {
 public:
  static constexpr const wchar_t* kClassName = L"KarveloMainWindow";

  CSkinDialog(const std::string& title, Size clientSize, int skinPicture);
  ~CSkinDialog() override;

  // Pane 0 to 4; false, changing nothing, for another index. With repaint,
  // just that pane's rectangle is redrawn. A text wider than its pane is
  // shown shortened, and the whole text is the pane's tooltip.
  bool SetStatusText(int pane, const std::string& text, bool repaint);
  const std::string& PaneText(int pane) const { return paneTexts_.at(static_cast<size_t>(pane)); }
  // The pane's tooltip: its whole text while it is shown shortened, else empty.
  std::string PaneTooltip(int pane) const;
  const std::array<WindowRect, kStatusPaneCount>& PaneRects() const { return paneRects_; }

  // AutoPlay shows STOP while on; Show Hint and Play Hint are disabled while
  // on; when off, Play Hint is enabled and Show Hint only while expanded.
  virtual void OnAutoPlayChanged(bool on);
  // Stores the state and gives the Collapse/Expand button its pictures.
  virtual void OnExpandedChanged(bool expanded);

  bool IsExpanded() const { return expanded_; }
  void SetCollapseOffset(int rows) { collapseOffset_ = rows; }
  int CollapseOffset() const { return collapseOffset_; }
  Size SkinSize() const { return skin_.size(); }

  // Outer size (frame and menu bar included) or client size; the top-left
  // corner stays.
  void SetOuterSize(Size outer);
  void SetClientSize(Size client);

  CBitmapBtn& AutoPlayButton() { return *autoPlay_; }
  CBitmapBtn& PlayHintButton() { return *playHint_; }
  CBitmapBtn& ShowHintButton() { return *showHint_; }
  CBitmapBtn& CollapseButton() { return *collapse_; }

 protected:
  // First step of the window's initialisation: expanded, client area
  // measured, the buttons' start pictures.
  void InitSkinDialog();
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnPaint();
  void MeasureClient();
  // One tool of the tooltip control per pane, over the pane's rectangle.
  void CreatePaneTooltips();
  // TTN_GETDISPINFOW: the text of the pane about to show its tooltip.
  void OnTooltipText(LPARAM request);
  bool IsTooltipRequest(LPARAM notification) const;
  void RepaintAll();

  GdiBitmap skin_;
  std::unique_ptr<CBitmapBtn> autoPlay_;
  std::unique_ptr<CBitmapBtn> playHint_;
  std::unique_ptr<CBitmapBtn> showHint_;
  std::unique_ptr<CBitmapBtn> collapse_;
  HFONT statusFont_ = nullptr;
  std::array<std::string, kStatusPaneCount> paneTexts_;
  std::array<bool, kStatusPaneCount> paneTextsDrawn_{};  // each pane's text was sent to the screen
  std::array<bool, kStatusPaneCount> paneShortened_{};  // as last painted
  std::wstring tooltipText_;  // the text of the tooltip being shown
  HWND tooltips_ = nullptr;
  std::array<WindowRect, kStatusPaneCount> paneRects_{};
  bool expanded_ = false;
  int collapseOffset_ = 0;
};

}  // namespace karvelo
