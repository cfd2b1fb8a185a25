#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/played_hand.h"

namespace karvelo {

// The log's columns, and one hand as a row of them.
std::vector<std::string> SessionLogHeader();
std::vector<std::string> SessionLogRow(const SessionHand& hand);

// Appends hands to the session log, a CSV file, on a thread of its own so the
// window never waits for the disk. The header line is written when the file
// is new or empty. A failed write is reported once and the log goes on trying
// with later hands.
class SessionLog {
 public:
  explicit SessionLog(std::string path);
  // Writes what is still queued, then stops the writer.
  ~SessionLog();
  SessionLog(const SessionLog&) = delete;
  SessionLog& operator=(const SessionLog&) = delete;

  void Append(const SessionHand& hand);
  // The first failure ("Session log not written: <path>"), once; empty otherwise.
  std::string TakeFailure();
  // Waits until everything appended so far is written (or failed).
  void Flush();

  const std::string& path() const { return path_; }

 private:
  void WriterLoop();
  bool WriteLines(const std::string& text);

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> queue_;
  bool writing_ = false;
  bool stopping_ = false;
  bool failed_ = false;
  bool failureTaken_ = false;
  std::thread writer_;
};

}  // namespace karvelo
