#include "ui/button_pictures.h"

namespace karvelo {

std::string PictureResourceName(int number) { return "ui/" + std::to_string(number) + ".png"; }

ButtonPictures AutoPlayButtonPictures(bool autoPlayOn) {
  return autoPlayOn ? kAutoPlayOnPictures : kAutoPlayOffPictures;
}

ButtonPictures CollapseButtonPictures(bool expanded) { return expanded ? kCollapsePictures : kExpandPictures; }

HintButtonsEnabled HintButtonsWhile(bool autoPlayOn, bool expanded) {
  return {!autoPlayOn && expanded, !autoPlayOn};
}

ButtonFace ChooseFace(bool selected, bool hot, bool disabled) {
  if (selected) return ButtonFace::Pressed;
  if (hot) return ButtonFace::Hot;
  if (disabled) return ButtonFace::Disabled;
  return ButtonFace::Normal;
}

int PictureFor(const ButtonPictures& pictures, ButtonFace face) {
  switch (face) {
    case ButtonFace::Hot: return pictures.hot;
    case ButtonFace::Pressed: return pictures.pressed;
    case ButtonFace::Disabled: return pictures.disabled;
    case ButtonFace::Normal: break;
  }
  return pictures.normal;
}

}  // namespace karvelo
