#include "ui/wx/ticker_start_wx.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "ui/wx/ticker_strip_wx.h"

namespace karvelo {
namespace {

constexpr int kFeedPollMs = 20;

// Waits on the UI thread for the ticker's fetch, then opens the strip. Deletes
// itself when done; a parent closed in the meantime gets no strip.
class TickerLauncher : public wxTimer {
 public:
  TickerLauncher(wxWindow* parent, StatusBarTicker& ticker) : parent_(parent), ticker_(ticker) {}

  void Notify() override {
    const StatusBarTicker::FeedState state = ticker_.PollFeed();
    if (state == StatusBarTicker::FeedState::Fetching) return;
    Stop();
    if (state == StatusBarTicker::FeedState::Ready && parent_) TickerStrip::Open(parent_, ticker_);
    wxTheApp->CallAfter([this] { delete this; });
  }

 private:
  wxWeakRef<wxWindow> parent_;
  StatusBarTicker& ticker_;
};

}  // namespace

void StartTicker(wxWindow* parent, StatusBarTicker& ticker, std::shared_ptr<Downloader> downloader) {
  ticker.Start(std::move(downloader));
  (new TickerLauncher(parent, ticker))->Start(kFeedPollMs);
}

}  // namespace karvelo
