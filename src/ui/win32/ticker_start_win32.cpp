#include "ui/win32/ticker_start_win32.h"

#include "ui/win32/ticker_strip_win32.h"

namespace karvelo {
namespace {

constexpr UINT kFeedPollMs = 20;
constexpr UINT_PTR kPollTimer = 1;

// Waits for the ticker's fetch on a message-only window of its own, then
// opens the strip. Deletes itself when done; a parent closed in the meantime
// gets no strip.
class TickerLauncher final : public Win32Window {
 public:
  TickerLauncher(HWND parent, StatusBarTicker& ticker) : parent_(parent), ticker_(ticker) {
    if (Create({.className = L"KarveloTickerLauncher", .parent = HWND_MESSAGE})) {
      SetTimer(handle(), kPollTimer, kFeedPollMs, nullptr);
    }
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_TIMER || wParam != kPollTimer) return DefaultHandling(message, wParam, lParam);
    const StatusBarTicker::FeedState state = ticker_.PollFeed();
    if (state == StatusBarTicker::FeedState::Fetching) return 0;
    KillTimer(handle(), kPollTimer);
    if (state == StatusBarTicker::FeedState::Ready && IsWindow(parent_)) TickerStrip::Open(parent_, ticker_);
    DestroyWindow(handle());  // deletes the launcher
    return 0;
  }
  void OnDestroyed() override { delete this; }

 private:
  HWND parent_;
  StatusBarTicker& ticker_;
};

}  // namespace

void StartTicker(HWND parent, StatusBarTicker& ticker, std::shared_ptr<Downloader> downloader) {
  ticker.Start(std::move(downloader));
  auto* launcher = new TickerLauncher(parent, ticker);
  if (launcher->handle() == nullptr) delete launcher;
}

}  // namespace karvelo
