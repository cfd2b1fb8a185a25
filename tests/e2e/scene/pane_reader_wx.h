#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace karvelo::e2e {

// A place where the window draws one line of text: its client rectangle (the
// text's top-left corner is the rectangle's), what lies under the text, and
// the text's size and colour in the window's font face.
struct TextBox {
  WindowRect rect;
  Bitmap background;  // the rectangle's size
  int fontPixels = 0;
  uint32_t ink = 0;
};

// Reads text the assistant's window draws (its status panes, the display
// panel's note) from a screenshot of its client area. The text is drawn, not
// written, so a reading renders candidate texts the same way and keeps the one
// whose pixels come closest to the screenshot's. Needs a display.
class PaneReader {
 public:
  // The status panes of a client area this size: the status font on the skin.
  explicit PaneReader(Size client);
  // Any boxes; `pane` below is the index into them.
  explicit PaneReader(std::vector<TextBox> boxes);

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

  std::vector<TextBox> boxes_;
};

}  // namespace karvelo::e2e
