#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/downloader.h"
#include "ticker/ticker_record.h"

namespace karvelo {

// The news ticker: its configuration, the feed fetched and parsed on a
// detached thread, and the failure text. Lives for the whole run; the main
// window configures it once and starts it once (unless Control is held at
// start-up). Everything but the fetch thread runs on the UI thread.
class StatusBarTicker {
 public:
  // Where the fetch has got to, as seen from the UI thread.
  enum class FeedState { NotStarted, Fetching, Ready, Failed };

  StatusBarTicker() = default;
  virtual ~StatusBarTicker() = default;
  StatusBarTicker(const StatusBarTicker&) = delete;
  StatusBarTicker& operator=(const StatusBarTicker&) = delete;

  // Colours are 0x00RRGGBB values (platform/bitmap.h Rgb). Empties lastError.
  void Configure(int statusControlId, std::string feedUrl, std::vector<std::string> tags,
                 uint32_t textColour, uint32_t backColour);

  // Fetches and parses the feed on a detached thread and returns at once.
  // Once only; the thread keeps the downloader alive while it needs it.
  void Start(std::shared_ptr<Downloader> downloader);

  // Never blocks. Once the thread has finished: Ready with the records, or
  // Failed with lastError set.
  FeedState PollFeed();
  // The parsed records, handed over once when PollFeed says Ready.
  TickerRecords TakeRecords();

  // Records why the strip could not be shown (a text of ticker_failures.h).
  void Fail(std::string failure) { lastError_ = std::move(failure); }

  int statusControlId() const { return statusControlId_; }
  const std::string& feedUrl() const { return feedUrl_; }
  const std::vector<std::string>& tags() const { return tags_; }
  uint32_t textColour() const { return textColour_; }
  uint32_t backColour() const { return backColour_; }
  // Empty unless the ticker gave up; nothing in the program shows it.
  const std::string& lastError() const { return lastError_; }

 private:
  struct FeedFetch;

  int statusControlId_ = 0;
  std::string feedUrl_;
  std::vector<std::string> tags_;
  uint32_t textColour_ = 0;
  uint32_t backColour_ = 0;
  std::string lastError_;

  std::shared_ptr<FeedFetch> fetch_;  // shared with the fetch thread
  FeedState state_ = FeedState::NotStarted;
};

}  // namespace karvelo
