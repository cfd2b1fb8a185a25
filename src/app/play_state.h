#pragma once
#include <cstdint>

#include "platform/geometry.h"

namespace karvelo {

// The controller's flags. The click loop of the input layer reads autoPlayOn
// (and playHintMode) between two actions, so a nested switch-off stops a play.
struct PlayState {
  bool autoPlayOn = false;
  bool playHintMode = false;        // the running auto-play is a single Play Hint step
  uint32_t playHintTick = 0;        // tick of the Play Hint press
  bool tokenBaselineReset = false;  // game lost: statistics re-read their token baseline
  bool foregroundGrace = false;     // already waited once for the game to come to the front
  Point holdAnchor{};               // cursor position last recorded by the hold-to-stop rule
  uint32_t holdTick = 0;            // since when the primary button is held without moving
};

}  // namespace karvelo
