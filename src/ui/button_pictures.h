#pragma once
#include <string>

namespace karvelo {

// The four picture resources of a bitmap button (res/ui/<number>.png).
struct ButtonPictures {
  int normal;
  int hot;
  int pressed;
  int disabled;
  friend bool operator==(const ButtonPictures&, const ButtonPictures&) = default;
};

inline constexpr ButtonPictures kAutoPlayOffPictures{150, 151, 152, 164};  // AUTOPLAY
inline constexpr ButtonPictures kAutoPlayOnPictures{153, 154, 155, 159};   // STOP
inline constexpr ButtonPictures kPlayHintPictures{144, 145, 146, 162};
inline constexpr ButtonPictures kShowHintPictures{147, 148, 149, 163};
inline constexpr ButtonPictures kCollapsePictures{138, 139, 140, 160};     // expanded window
inline constexpr ButtonPictures kExpandPictures{141, 142, 143, 161};       // collapsed window

// The AutoPlay button shows STOP while auto-play runs; the Collapse button
// shows the expand arrow once the window is collapsed.
ButtonPictures AutoPlayButtonPictures(bool autoPlayOn);
ButtonPictures CollapseButtonPictures(bool expanded);

// Show Hint needs the display panel, so it waits for an expanded window; both
// hint buttons rest while auto-play runs.
struct HintButtonsEnabled {
  bool showHint;
  bool playHint;
  friend bool operator==(const HintButtonsEnabled&, const HintButtonsEnabled&) = default;
};
HintButtonsEnabled HintButtonsWhile(bool autoPlayOn, bool expanded);

inline constexpr int kSkinPicture = 156;
inline constexpr int kHintMarkPicture = 158;

// Embedded resource name of a picture, e.g. "ui/156.png".
std::string PictureResourceName(int number);

enum class ButtonFace { Normal, Hot, Pressed, Disabled };

// Pressed while selected, else hot under the mouse, else disabled, else normal.
ButtonFace ChooseFace(bool selected, bool hot, bool disabled);
int PictureFor(const ButtonPictures& pictures, ButtonFace face);

}  // namespace karvelo
