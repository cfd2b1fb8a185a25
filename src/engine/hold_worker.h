#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace karvelo {

// One long-lived thread that runs the decision step's hold computations, one
// at a time, for the life of its owner. Starting a thread per computation hung
// under Wine when several processes ran; a single thread woken per request
// keeps the same hand-over (the job clears engineBusy when it has stored its
// answer) without creating threads in the play loop. A caller that wants the
// answer soon waits for the thread to go idle rather than polling the flag.
class HoldWorkerThread {
 public:
  explicit HoldWorkerThread(std::function<void()> job);
  // Lets a requested computation finish, then ends and joins the thread.
  ~HoldWorkerThread();
  HoldWorkerThread(const HoldWorkerThread&) = delete;
  HoldWorkerThread& operator=(const HoldWorkerThread&) = delete;

  // Asks the thread for one run of the job; the thread is created on the first
  // request. Returns false when it cannot be created; the job then does not
  // run, and the next request tries again.
  bool Request();

  // Waits at most `bound` for the requested runs to end. True once none is
  // waiting to start or running (at once when none was requested); what a
  // finished run wrote is then visible to the caller.
  bool AwaitIdle(std::chrono::microseconds bound);

 private:
  void Run();

  const std::function<void()> job_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a request or the owner's stop
  std::condition_variable idle_;  // the last requested run ended
  bool requested_ = false;  // guarded by mutex_
  bool running_ = false;    // guarded by mutex_
  bool stopping_ = false;   // guarded by mutex_
  std::thread thread_;      // UI thread only
};

}  // namespace karvelo
