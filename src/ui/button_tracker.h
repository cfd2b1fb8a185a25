#pragma once
#include "ui/button_pictures.h"

namespace karvelo {

// Hot tracking and the pressed state of one bitmap button, fed with the
// pointer events the button receives. The button lights up while the pointer
// is over it, unless the primary mouse button was already held when the
// pointer came (something is being dragged over it); it shows its pressed
// picture while the primary button, pressed on it, is held with the pointer
// over it. Each event returns true when the picture to show changed.
class ButtonTracker {
 public:
  bool PointerOver(bool primaryHeld);
  bool PointerLeft();
  bool PrimaryDown();
  // Returns true when this completes a click: pressed on the button and
  // released over it. The picture always changes back from pressed.
  bool PrimaryUp();
  bool FocusLost();
  // The press was taken away (another window grabbed the pointer).
  bool CaptureLost();
  // New pictures or a disabled button: not hot, not pressed.
  void Reset();

  bool hot() const { return hot_; }
  bool pressing() const { return pressing_; }
  // Pressed on the button and still over it.
  bool selected() const { return pressing_ && over_; }
  ButtonFace Face(bool disabled) const { return ChooseFace(selected(), hot_, disabled); }

 private:
  template <typename Change>
  bool Apply(Change change);

  bool hot_ = false;
  bool over_ = false;
  bool pressing_ = false;
};

}  // namespace karvelo
