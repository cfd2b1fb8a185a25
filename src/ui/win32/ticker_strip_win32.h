#pragma once
#include <string>

#include "ticker/status_bar_ticker.h"
#include "ticker/ticker_strip_model.h"
#include "ui/win32/win32_window.h"

namespace karvelo {

// The ticker's strip: a borderless child window laid over the status control,
// its background the ticker's back colour, the current text drawn in its text
// colour, scrolled every 150 ms (timer 1) and selected afresh every second
// (timer 2). When nothing is left to show it destroys itself for good; it
// also goes with its parent. It owns itself, and answers WM_GETFONT with the
// font it draws in.
class TickerStrip : public Win32Window {
 public:
  static constexpr const wchar_t* kClassName = L"MyStatusBarClass";

  // Lays a strip over control ticker.statusControlId() of `parent` (as a
  // sibling of that control, at its rectangle) with the fetched records, and
  // starts its ticks. Shown only when there is something to show right away.
  // Nothing, with ticker.lastError() set, when the control is missing, has no
  // size, or the window cannot be created; also nothing (without a text)
  // when its timers cannot be set.
  static TickerStrip* Open(HWND parent, StatusBarTicker& ticker);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroyed() override { delete this; }

 private:
  TickerStrip(StatusBarTicker& ticker, TickerStripModel model);
  ~TickerStrip() override;

  void OnScrollTimer();
  void OnSelectionTimer();
  void OnPaint();
  TickerMetrics MeasureMetrics();

  StatusBarTicker& ticker_;
  TickerStripModel model_;
  std::string drawnText_;
  HFONT font_ = nullptr;
};

}  // namespace karvelo
