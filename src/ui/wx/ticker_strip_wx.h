#pragma once
#include <string>

#include <wx/font.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "ticker/status_bar_ticker.h"
#include "ticker/ticker_strip_model.h"
#include "ui/wx/fixed_default_attributes_wx.h"

namespace karvelo {

// The ticker's strip: a borderless child window laid over the status control,
// its background the ticker's back colour, the current text drawn in its text
// colour, scrolled every 150 ms and selected afresh every second. When nothing
// is left to show it hides and destroys itself for good.
class TickerStrip : public FixedDefaultAttributes<wxWindow> {
 public:
  // The window name, to find the strip among the parent's children.
  static constexpr char kWindowName[] = "MyStatusBarClass";

  // Lays a strip over control ticker.statusControlId() of `parent` (as a
  // sibling of that control, at its rectangle) with the fetched records, and
  // starts its ticks. Shown only when there is something to show right away.
  // Nothing, with ticker.lastError() set, when the control is missing, has no
  // size, or the window cannot be created; also nothing (without a text)
  // when its timers cannot be set.
  static TickerStrip* Open(wxWindow* parent, StatusBarTicker& ticker);

 private:
  TickerStrip(StatusBarTicker& ticker, TickerStripModel model);

  void OnScrollTimer(wxTimerEvent&);
  void OnSelectionTimer(wxTimerEvent&);
  void OnPaint(wxPaintEvent&);
  TickerMetrics MeasureMetrics();
  void Close();

  StatusBarTicker& ticker_;
  TickerStripModel model_;
  std::string drawnText_;
  wxFont font_;
  wxTimer scrollTimer_;
  wxTimer selectionTimer_;
};

}  // namespace karvelo
