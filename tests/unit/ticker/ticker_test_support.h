#pragma once
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "platform/downloader.h"
#include "ticker/status_bar_ticker.h"
#include "ticker/ticker_record.h"

namespace karvelo::test {

// A local wall-clock time as the feed writes it (month and year as written).
inline std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  when.tm_isdst = -1;
  return std::mktime(&when);
}

// The five lines of one record, each ended by a line feed.
inline std::string FeedRecord(const std::string& start, const std::string& end, const std::string& duration,
                              const std::string& tag, const std::string& text) {
  return start + "\n" + end + "\n" + duration + "\n" + tag + "\n" + text + "\n";
}

// Answers every request with one prepared result and remembers the last request.
class CannedDownloader : public Downloader {
 public:
  explicit CannedDownloader(DownloadResult result) : result_(std::move(result)) {}
  DownloadResult Get(const std::string& url, size_t maxBytes) override {
    url_ = url;
    maxBytes_ = maxBytes;
    return result_;
  }
  std::string url_;
  size_t maxBytes_ = 0;

 private:
  DownloadResult result_;
};

inline DownloadResult Served(std::string body) { return {true, 200, std::move(body), ""}; }

// Polls the ticker, as the UI does, until its fetch has finished.
inline StatusBarTicker::FeedState WaitForFeed(StatusBarTicker& ticker) {
  StatusBarTicker::FeedState state;
  while ((state = ticker.PollFeed()) == StatusBarTicker::FeedState::Fetching) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return state;
}

}  // namespace karvelo::test
