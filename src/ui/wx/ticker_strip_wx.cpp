#include "ui/wx/ticker_strip_wx.h"

#include <ctime>
#include <string>

#include <wx/dcclient.h>

#include "platform/bitmap.h"
#include "ticker/ticker_failures.h"

namespace karvelo {
namespace {

enum TimerId { kScrollTimer = 1, kSelectionTimer = 2 };

wxColour ColourOf(uint32_t rgb) { return wxColour(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }

// Feed texts are 8-bit: one byte is one character, as the scroll counts them.
wxString ToWx(const std::string& text) { return wxString::From8BitData(text.data(), text.size()); }

// A small font that fits the strip's height.
wxFont StripFont(int stripHeight) {
  return wxFont(wxFontInfo(wxSize(0, TickerStripModel::FontPixels(stripHeight))).Family(wxFONTFAMILY_SWISS));
}

}  // namespace

TickerStrip* TickerStrip::Open(wxWindow* parent, StatusBarTicker& ticker) {
  wxWindow* control = parent ? parent->FindWindow(ticker.statusControlId()) : nullptr;
  if (!control || !control->GetParent()) {
    ticker.Fail(kTickerNoStatusControl);
    return nullptr;
  }
  const wxRect area = control->GetRect();
  if (area.IsEmpty()) {
    ticker.Fail(kTickerNoStatusSize);
    return nullptr;
  }

  auto* strip = new TickerStrip(ticker, TickerStripModel(ticker.tags(), ticker.TakeRecords(), std::time(nullptr)));
  strip->Hide();  // before Create: the strip starts hidden
  if (!strip->Create(control->GetParent(), wxID_ANY, area.GetPosition(), area.GetSize(), wxBORDER_NONE,
                     kWindowName)) {
    delete strip;
    ticker.Fail(kTickerWindowFailed);
    return nullptr;
  }
  strip->SetBackgroundStyle(wxBG_STYLE_PAINT);
  strip->SetBackgroundColour(ColourOf(ticker.backColour()));
  strip->font_ = StripFont(area.GetHeight());
  strip->model_.SetMetrics(strip->MeasureMetrics());
  strip->Bind(wxEVT_PAINT, &TickerStrip::OnPaint, strip);
  strip->Bind(wxEVT_TIMER, &TickerStrip::OnScrollTimer, strip, kScrollTimer);
  strip->Bind(wxEVT_TIMER, &TickerStrip::OnSelectionTimer, strip, kSelectionTimer);

  if (!strip->model_.currentText().empty()) {
    strip->drawnText_ = strip->model_.OnScrollTick();
    strip->Show();
    strip->Raise();
    strip->Update();
  }
  // Without its ticks the strip cannot work: it goes, with no failure text.
  if (!strip->scrollTimer_.Start(TickerStripModel::kScrollPeriodMs) ||
      !strip->selectionTimer_.Start(TickerStripModel::kSelectionPeriodMs)) {
    strip->Close();
    return nullptr;
  }
  return strip;
}

TickerStrip::TickerStrip(StatusBarTicker& ticker, TickerStripModel model)
    : ticker_(ticker),
      model_(std::move(model)),
      scrollTimer_(this, kScrollTimer),
      selectionTimer_(this, kSelectionTimer) {}

// Measured once: a scroll tick then never measures the text, whatever its length.
TickerMetrics TickerStrip::MeasureMetrics() {
  wxClientDC dc(this);
  dc.SetFont(font_);
  TickerMetrics metrics;
  metrics.stripWidth = GetClientSize().GetWidth();
  for (int c = 0; c < 256; ++c) {
    metrics.glyphWidths[c] = dc.GetTextExtent(ToWx(std::string(1, static_cast<char>(c)))).GetWidth();
  }
  return metrics;
}

void TickerStrip::OnScrollTimer(wxTimerEvent&) {
  if (!IsShown()) return;  // a strip that started hidden is never drawn
  std::string text = model_.OnScrollTick();
  if (text == drawnText_) return;  // a text that fits stands still: nothing to draw again
  drawnText_ = std::move(text);
  Refresh(false);  // the strip's own area; its paint covers every pixel
}

void TickerStrip::OnSelectionTimer(wxTimerEvent&) {
  if (!model_.OnSecondTick(std::time(nullptr))) Close();
}

void TickerStrip::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(wxBrush(ColourOf(ticker_.backColour())));
  dc.Clear();
  dc.SetFont(font_);
  dc.SetTextForeground(ColourOf(ticker_.textColour()));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  const wxRect client(GetClientSize());
  wxDCClipper clip(dc, client);
  dc.DrawLabel(ToWx(drawnText_), client, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

// Nothing is left to show: the strip goes for good. It is destroyed once the
// timer event that got here has been handled.
void TickerStrip::Close() {
  scrollTimer_.Stop();
  selectionTimer_.Stop();
  Hide();
  CallAfter([this] { Destroy(); });
}

}  // namespace karvelo
