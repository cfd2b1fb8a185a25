#pragma once
#include <optional>

#include <wx/window.h>

namespace karvelo {

// A window that looks up its default font and colours once. A paint surface
// takes them from its window at every paint, and GTK answers each look-up by
// building a style context; for windows repainted while the program only
// watches the game (display panel, skin, ticker strip) that was most of a
// paint's cost. The values do not change while the program runs.
template <typename Window>
class FixedDefaultAttributes : public Window {
 public:
  using Window::Window;

  wxVisualAttributes GetDefaultAttributes() const override {
    if (!attributes_) attributes_ = Window::GetDefaultAttributes();
    return *attributes_;
  }

 private:
  mutable std::optional<wxVisualAttributes> attributes_;
};

}  // namespace karvelo
