#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "ui/pane_layout.h"

namespace karvelo::e2e {

// Reads the status panes of the assistant's window from a screenshot of its
// client area. The panes are drawn text (the skinned dialog's status font on
// the skin), so a reading renders candidate texts the same way and keeps the
// one whose pixels come closest to the screenshot's. Needs a display.
class PaneReader {
 public:
  explicit PaneReader(Size client);

  // Sum of channel differences between the shot's pane and the pane showing `text`.
  int64_t Distance(const Bitmap& clientShot, int pane, const std::string& text) const;
  // The closest of `texts`.
  std::string ReadChoice(const Bitmap& clientShot, int pane, const std::vector<std::string>& texts) const;
  // `prefix` followed by characters of `alphabet`, read left to right: each
  // step keeps the character whose rendering comes closest, and the reading
  // ends when no character brings it closer.
  std::string ReadAfter(const Bitmap& clientShot, int pane, const std::string& prefix,
                        std::string_view alphabet) const;

 private:
  Bitmap Render(int pane, const std::string& text) const;

  std::array<WindowRect, kStatusPaneCount> panes_;
  Bitmap skin_;
};

}  // namespace karvelo::e2e
