#pragma once
#include <string>

#include "platform/bitmap.h"
#include "ui/display_panel_model.h"
#include "ui/display_pictures.h"
#include "ui/panel_picture_cache.h"

namespace karvelo {

// Whether a reading that hands the panel this signature would have it draw
// again what it shows: the same signature, no mark to draw and none drawn
// last, and the card picture the reader holds now is the one the window made
// its last picture of (`drawn`). Every reading comes with a signature, twice
// a second while the game is watched, and such a reading is not repainted.
template <typename Made>
bool ReadingRedrawsShown(const DisplayPanelModel& model, const std::string& signature,
                         const DisplayPictures* pictures, const PanelPictureCache<Made>& drawn) {
  if (signature != model.signature() || model.MarkShownOrDue()) return false;
  if (signature.empty()) return true;  // the skin alone
  const Bitmap* card = pictures ? pictures->CardPicture() : nullptr;
  return card != nullptr && drawn.Holds(*card, CardPictureSize(pictures->CardPictureRect()), true);
}

}  // namespace karvelo
