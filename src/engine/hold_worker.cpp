#include "engine/hold_worker.h"

#include <system_error>
#include <utility>

namespace karvelo {

HoldWorkerThread::HoldWorkerThread(std::function<void()> job) : job_(std::move(job)) {}

HoldWorkerThread::~HoldWorkerThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool HoldWorkerThread::Request() {
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread(&HoldWorkerThread::Run, this);
    } catch (const std::system_error&) {
      return false;
    }
  }
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  wake_.notify_one();
  return true;
}

bool HoldWorkerThread::AwaitIdle(std::chrono::microseconds bound) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, bound, [this] { return !requested_ && !running_; });
}

void HoldWorkerThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    // A request made before the owner began to stop still runs: its caller
    // waits for the answer.
    if (requested_) {
      requested_ = false;
      running_ = true;
      lock.unlock();
      job_();
      lock.lock();
      running_ = false;
      if (!requested_) idle_.notify_all();
    } else {
      return;
    }
  }
}

}  // namespace karvelo
