#pragma once
#include "platform/bitmap.h"
#include "screen/rect.h"

namespace karvelo {

// The pictures the display panel shows, kept by the screen reader: snapshots
// of the game's controls by signature position and the latest capture of the
// card area with the rectangle (game-window pixels) it was taken from.
class DisplayPictures {
 public:
  virtual ~DisplayPictures() = default;
  // Nothing (nullptr or an empty bitmap) until that control has been seen.
  virtual const Bitmap* ControlSnapshot(int position) const = 0;
  virtual const Bitmap* CardPicture() const = 0;
  // (0, 0, 0, 0) until the card area has been captured.
  virtual Rect CardPictureRect() const = 0;
};

}  // namespace karvelo
