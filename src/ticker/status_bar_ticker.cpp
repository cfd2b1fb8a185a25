#include "ticker/status_bar_ticker.h"

#include <atomic>
#include <thread>

#include "ticker/ticker_feed.h"

namespace karvelo {

// Hand-over between the fetch thread and the UI thread: the thread fills
// `load`, then sets `done` (release); the UI thread reads `load` only after
// seeing `done` (acquire). Shared ownership lets the thread outlive the ticker.
struct StatusBarTicker::FeedFetch {
  TickerFeedLoad load;
  std::atomic<bool> done{false};
};

void StatusBarTicker::Configure(int statusControlId, std::string feedUrl, std::vector<std::string> tags,
                                uint32_t textColour, uint32_t backColour) {
  statusControlId_ = statusControlId;
  feedUrl_ = std::move(feedUrl);
  tags_ = std::move(tags);
  textColour_ = textColour;
  backColour_ = backColour;
  lastError_.clear();
}

void StatusBarTicker::Start(std::shared_ptr<Downloader> downloader) {
  if (state_ != FeedState::NotStarted) return;
  fetch_ = std::make_shared<FeedFetch>();
  state_ = FeedState::Fetching;
  std::thread([fetch = fetch_, downloader = std::move(downloader), url = feedUrl_] {
    fetch->load = LoadTickerFeed(*downloader, url);
    fetch->done.store(true, std::memory_order_release);
  }).detach();
}

StatusBarTicker::FeedState StatusBarTicker::PollFeed() {
  if (state_ == FeedState::Fetching && fetch_->done.load(std::memory_order_acquire)) {
    if (fetch_->load.failure.empty()) {
      state_ = FeedState::Ready;
    } else {
      lastError_ = fetch_->load.failure;
      state_ = FeedState::Failed;
    }
  }
  return state_;
}

TickerRecords StatusBarTicker::TakeRecords() {
  if (PollFeed() != FeedState::Ready) return {};
  return std::move(fetch_->load.records);
}

}  // namespace karvelo
