#include "app/chosen_desktop.h"

#include <utility>

namespace karvelo {

ChosenDesktop::ChosenDesktop(Parts parts)
    : d_(std::move(parts.desktop)), explanation_(std::move(parts.explanation)), state_(State::Started) {
  if (parts.start) {
    start_ = std::make_shared<Start>();
    start_->run = std::move(parts.start);
    state_ = State::Waiting;
  }
}

ChosenDesktop::~ChosenDesktop() {
  if (!starter_.joinable()) return;
  if (start_->done.load(std::memory_order_acquire)) {
    starter_.join();
  } else {
    // The desktop may wait minutes for the user's answer: the program ends
    // without it, leaving the adapter to the thread.
    start_->orphan = std::move(d_);
    starter_.detach();
  }
}

std::string ChosenDesktop::UnavailableReason() const {
  switch (state_) {
    case State::Waiting:
    case State::Explained:
    case State::Starting:
      return explanation_.empty() ? "Starting screen sharing" : explanation_;
    case State::Failed:
      return start_->error.empty() ? "Screen sharing could not start" : start_->error;
    case State::Started:
      break;
  }
  return d_->UnavailableReason();
}

std::vector<WindowId> ChosenDesktop::TopLevelWindows() {
  if (state_ == State::Waiting && !explanation_.empty()) {
    state_ = State::Explained;
  } else if (state_ == State::Waiting || state_ == State::Explained) {
    state_ = State::Starting;
    starter_ = std::thread([start = start_] {
      start->succeeded = start->run(start->error);
      start->done.store(true, std::memory_order_release);
    });
  } else if (state_ == State::Starting && start_->done.load(std::memory_order_acquire)) {
    starter_.join();
    state_ = start_->succeeded ? State::Started : State::Failed;
  }
  return Ready() ? d_->TopLevelWindows() : std::vector<WindowId>{};
}

}  // namespace karvelo
