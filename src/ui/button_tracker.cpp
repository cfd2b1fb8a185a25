#include "ui/button_tracker.h"

namespace karvelo {

template <typename Change>
bool ButtonTracker::Apply(Change change) {
  const ButtonFace before = Face(false);
  change();
  return Face(false) != before;
}

bool ButtonTracker::PointerOver(bool primaryHeld) {
  return Apply([&] {
    over_ = true;
    if (primaryHeld && !hot_ && !pressing_) return;
    hot_ = true;
  });
}

bool ButtonTracker::PointerLeft() {
  return Apply([&] {
    over_ = false;
    hot_ = false;
  });
}

bool ButtonTracker::PrimaryDown() {
  return Apply([&] {
    over_ = true;
    pressing_ = true;
  });
}

bool ButtonTracker::PrimaryUp() {
  const bool click = selected();
  pressing_ = false;
  return click;
}

bool ButtonTracker::FocusLost() {
  return Apply([&] { hot_ = false; });
}

bool ButtonTracker::CaptureLost() {
  return Apply([&] { pressing_ = false; });
}

void ButtonTracker::Reset() {
  hot_ = false;
  pressing_ = false;
}

}  // namespace karvelo
