#pragma once
#include <array>
#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/frame.h>

#include "platform/geometry.h"
#include "ui/wx/fixed_default_attributes_wx.h"
#include "ui/pane_layout.h"

namespace karvelo {

class CBitmapBtn;

// The main window's skinned base: its whole client area is one picture (the
// skin), painted without erasing; four bitmap buttons (AutoPlay 1003, Show
// Hint 1004, Play Hint 1005, Collapse/Expand 1006) and five text panes drawn
// straight onto the skin. While collapsed the skin is painted shifted up by
// the collapse offset, so the window shows the bottom of the picture.
//
// A frame rather than a dialog class: only frames carry a menu bar. Its size
// is held by equal minimum and maximum sizes rather than by a fixed border,
// which would also stop the program from resizing it on GTK; the window
// manager is told that it offers no resizing and no maximise.
class CSkinDialog : public FixedDefaultAttributes<wxFrame> {
 public:
  CSkinDialog(wxWindow* parent, const wxString& title, Size clientSize, int skinPicture);
  ~CSkinDialog() override;

  // Pane 0 to 4; false, changing nothing, for another index. With repaint,
  // just that pane's rectangle is redrawn. A text wider than its pane is
  // shown shortened, and the whole text is the pane's tooltip.
  bool SetStatusText(int pane, const std::string& text, bool repaint);
  using wxFrame::SetStatusText;
  const std::string& PaneText(int pane) const { return paneTexts_.at(static_cast<size_t>(pane)); }
  // The tooltip of the pane under a client point: the whole text of a
  // shortened pane, else empty.
  std::string PaneTooltipAt(wxPoint client) const;
  const std::array<WindowRect, kStatusPaneCount>& PaneRects() const { return paneRects_; }

  // AutoPlay shows STOP while on; Show Hint and Play Hint are disabled while
  // on; when off, Play Hint is enabled and Show Hint only while expanded.
  virtual void OnAutoPlayChanged(bool on);
  // Stores the state and gives the Collapse/Expand button its pictures.
  virtual void OnExpandedChanged(bool expanded);

  bool IsExpanded() const { return expanded_; }
  void SetCollapseOffset(int rows) { collapseOffset_ = rows; }
  int CollapseOffset() const { return collapseOffset_; }
  Size SkinSize() const;

  // The window keeps the size it is given: the user cannot resize it, the
  // program can. Outer size (frame included) or client size. Before the
  // window manager has framed the window its frame is unknown: the outer size
  // is then applied again once the frame is known, and a client size again
  // whenever the frame around it changes.
  void SetFixedSize(const wxSize& outer);
  void SetFixedClientSize(const wxSize& client);
  // The style, still offering no resizing and no maximise.
  void SetWindowStyleFlag(long style) override;

  CBitmapBtn& AutoPlayButton() { return *autoPlay_; }
  CBitmapBtn& PlayHintButton() { return *playHint_; }
  CBitmapBtn& ShowHintButton() { return *showHint_; }
  CBitmapBtn& CollapseButton() { return *collapse_; }

 protected:
  // First step of the window's initialisation: expanded, client area
  // measured, the buttons' start pictures.
  void InitSkinDialog();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMotion(wxMouseEvent& event);
  void MeasureClient();
  // Shown, with the window manager's frame around it.
  bool IsFramed() const;
  // The window manager is told to offer moving, minimising and closing only:
  // no resize handles and no maximise, which GTK would offer for a window the
  // program can resize.
  void OfferFixedSize();
  void RepaintAll();

  CBitmapBtn* autoPlay_;
  CBitmapBtn* playHint_;
  CBitmapBtn* showHint_;
  CBitmapBtn* collapse_;
  std::optional<wxFont> statusFont_;
  std::array<std::string, kStatusPaneCount> paneTexts_;
  std::array<bool, kStatusPaneCount> paneTextsDrawn_{};  // each pane's text was sent to the screen
  std::array<bool, kStatusPaneCount> paneShortened_{};  // as last painted
  std::array<WindowRect, kStatusPaneCount> paneRects_{};
  wxBitmap skin_;
  wxSize client_;
  bool expanded_ = false;
  int collapseOffset_ = 0;
  std::optional<wxSize> outerSizeAwaitingFrame_;
  // The client size last fixed, and the frame around it then.
  struct KeptClientSize {
    wxSize client;
    wxSize frame;
  };
  std::optional<KeptClientSize> clientSizeKept_;
};

}  // namespace karvelo
