#include "app/session_log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/csv_row.h"
#include "app/trainer.h"
#include "engine/hand_text.h"

namespace karvelo {
namespace {

std::string TimeText(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

// The cards the draw brought, in hand order.
std::string DrawnText(const PlayedHand& hand) {
  std::string text;
  for (size_t i = 0; i < hand.final.size() && i < kHandSize; ++i) {
    if (!(hand.held >> i & 1)) text += (text.empty() ? "" : " ") + CardText(hand.final[i]);
  }
  return text;
}

std::string ReturnText(double coins) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", coins);
  return text;
}

std::string HandsText(const HandCodes& codes) { return HoldText(codes, (1u << kHandSize) - 1); }

}  // namespace

std::vector<std::string> SessionLogHeader() {
  return {"time", "dealt", "held", "best hold", "held ev", "best ev", "drawn", "bet", "win", "tokens", "played by"};
}

std::vector<std::string> SessionLogRow(const SessionHand& entry) {
  const PlayedHand& h = entry.hand;
  const auto hold = [&](HoldMask mask) { return mask ? HoldText(h.dealt, mask) : std::string(); };
  return {TimeText(h.time),
          HandsText(h.dealt),
          hold(h.held),
          hold(entry.verdict.best),
          ReturnText(entry.verdict.playedReturn),
          ReturnText(entry.verdict.bestReturn),
          DrawnText(h),
          std::to_string(h.bet),
          std::to_string(h.win),
          std::to_string(h.tokens),
          h.autoPlayed ? "Karvelo" : "player"};
}

SessionLog::SessionLog(std::string path) : path_(std::move(path)), writer_([this] { WriterLoop(); }) {}

SessionLog::~SessionLog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

void SessionLog::Append(const SessionHand& hand) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(CsvLine(SessionLogRow(hand)));
  }
  wake_.notify_one();
}

std::string SessionLog::TakeFailure() {
  std::lock_guard lock(mutex_);
  if (!failed_ || failureTaken_) return {};
  failureTaken_ = true;
  return "Session log not written: " + path_;
}

void SessionLog::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void SessionLog::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping with nothing left
    std::string text;
    while (!queue_.empty()) {
      text += queue_.front();
      queue_.pop_front();
    }
    writing_ = true;
    lock.unlock();
    const bool written = WriteLines(text);
    lock.lock();
    writing_ = false;
    if (!written) failed_ = true;
    idle_.notify_all();
  }
}

bool SessionLog::WriteLines(const std::string& text) {
  const std::filesystem::path file = std::filesystem::u8path(path_);
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  const bool fresh = !std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0;
  std::FILE* out = std::fopen(path_.c_str(), "ab");
  if (!out) return false;
  const std::string lines = fresh ? CsvLine(SessionLogHeader()) + text : text;
  const bool written = std::fwrite(lines.data(), 1, lines.size(), out) == lines.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace karvelo
