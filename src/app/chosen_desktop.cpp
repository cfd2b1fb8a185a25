#include "app/chosen_desktop.h"

#include <utility>

namespace karvelo {

ChosenDesktop::ChosenDesktop(Parts parts)
    : d_(std::move(parts.desktop)),
      start_(std::move(parts.start)),
      explanation_(std::move(parts.explanation)),
      state_(start_ ? State::Waiting : State::Started) {}

std::string ChosenDesktop::UnavailableReason() const {
  switch (state_) {
    case State::Waiting:
    case State::Explained:
      return explanation_.empty() ? "Starting screen sharing" : explanation_;
    case State::Failed:
      return startError_.empty() ? "Screen sharing could not start" : startError_;
    case State::Started:
      break;
  }
  return d_->UnavailableReason();
}

std::vector<WindowId> ChosenDesktop::TopLevelWindows() {
  if (state_ == State::Waiting && !explanation_.empty()) {
    state_ = State::Explained;
  } else if (state_ == State::Waiting || state_ == State::Explained) {
    state_ = start_(startError_) ? State::Started : State::Failed;
  }
  return state_ == State::Started ? d_->TopLevelWindows() : std::vector<WindowId>{};
}

}  // namespace karvelo
