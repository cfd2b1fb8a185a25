#include "ui/win32/ticker_strip_win32.h"

#include <algorithm>
#include <ctime>

#include "platform/bitmap.h"
#include "ticker/ticker_failures.h"
#include "ui/win32/buffer_dc_win32.h"

namespace karvelo {
namespace {

enum TimerId : UINT_PTR { kScrollTimer = 1, kSelectionTimer = 2 };

COLORREF ColourOf(uint32_t rgb) { return RGB(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }

// Feed texts are 8-bit, one byte a character, and each byte is the character
// of its value (Latin-1), as the Linux strip reads them. The wide functions
// keep the programs' UTF-8 code page from reading bytes above 127 as parts of
// longer characters, which the widths, measured a byte at a time, would not
// match.
std::wstring Latin1Text(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  std::transform(text.begin(), text.end(), wide.begin(),
                 [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
  return wide;
}

}  // namespace

TickerStrip* TickerStrip::Open(HWND parent, StatusBarTicker& ticker) {
  const HWND control = parent ? GetDlgItem(parent, ticker.statusControlId()) : nullptr;
  if (control == nullptr) {
    ticker.Fail(kTickerNoStatusControl);
    return nullptr;
  }
  const WindowRect area = ChildRect(control);
  if (area.width() <= 0 || area.height() <= 0) {
    ticker.Fail(kTickerNoStatusSize);
    return nullptr;
  }

  auto* strip = new TickerStrip(ticker, TickerStripModel(ticker.tags(), ticker.TakeRecords(), std::time(nullptr)));
  // A child that starts hidden.
  if (!strip->Create({.className = kClassName, .style = WS_CHILD, .rect = area, .parent = parent})) {
    delete strip;
    ticker.Fail(kTickerWindowFailed);
    return nullptr;
  }
  const HWND hwnd = strip->handle();
  strip->font_ = CreateFontW(-TickerStripModel::FontPixels(area.height()), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             VARIABLE_PITCH | FF_SWISS, L"Arial");
  strip->model_.SetMetrics(strip->MeasureMetrics());
  if (!strip->model_.currentText().empty()) {
    strip->drawnText_ = strip->model_.OnScrollTick();
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    UpdateWindow(hwnd);
  }
  // Without its ticks the strip cannot work: it goes, with no failure text.
  if (!SetTimer(hwnd, kScrollTimer, TickerStripModel::kScrollPeriodMs, nullptr) ||
      !SetTimer(hwnd, kSelectionTimer, TickerStripModel::kSelectionPeriodMs, nullptr)) {
    DestroyWindow(hwnd);  // deletes the strip
    return nullptr;
  }
  return strip;
}

TickerStrip::TickerStrip(StatusBarTicker& ticker, TickerStripModel model)
    : ticker_(ticker), model_(std::move(model)) {}

TickerStrip::~TickerStrip() {
  if (font_) DeleteObject(font_);
}

LRESULT TickerStrip::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kScrollTimer) OnScrollTimer();
      if (wParam == kSelectionTimer) OnSelectionTimer();  // may destroy the strip: nothing after it
      return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the paint fills the strip
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_DESTROY:
      KillTimer(handle(), kScrollTimer);
      KillTimer(handle(), kSelectionTimer);
      return 0;
    default: return DefaultHandling(message, wParam, lParam);
  }
}

// Measured once: a scroll tick then never measures the text, whatever its
// length. The characters 0..255 are those Latin1Text makes of the bytes.
TickerMetrics TickerStrip::MeasureMetrics() {
  TickerMetrics metrics;
  metrics.stripWidth = ClientSize().width;
  const HDC dc = GetDC(handle());
  const HGDIOBJ previous = SelectObject(dc, font_);
  GetCharWidth32W(dc, 0, 255, metrics.glyphWidths.data());
  SelectObject(dc, previous);
  ReleaseDC(handle(), dc);
  return metrics;
}

void TickerStrip::OnScrollTimer() {
  if (!IsWindowVisible(handle())) return;  // a strip that started hidden is never drawn
  std::string text = model_.OnScrollTick();
  if (text == drawnText_) return;  // a text that fits stands still: nothing to draw again
  drawnText_ = std::move(text);
  InvalidateRect(handle(), nullptr, FALSE);
}

void TickerStrip::OnSelectionTimer() {
  // Nothing is left to show: the strip goes for good.
  if (!model_.OnSecondTick(std::time(nullptr))) DestroyWindow(handle());
}

void TickerStrip::OnPaint() {
  CBufferDC buffer(handle());
  const HDC dc = buffer.dc();
  const Size size = ClientSize();
  RECT client{0, 0, size.width, size.height};
  const HBRUSH back = CreateSolidBrush(ColourOf(ticker_.backColour()));
  FillRect(dc, &client, back);
  DeleteObject(back);
  const HGDIOBJ previous = SelectObject(dc, font_);
  SetTextColor(dc, ColourOf(ticker_.textColour()));
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = Latin1Text(drawnText_);
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &client, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
}

}  // namespace karvelo
