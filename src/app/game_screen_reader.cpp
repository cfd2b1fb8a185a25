#include "app/game_screen_reader.h"

#include "engine/engine_state.h"
#include "settings/settings.h"

namespace karvelo {

void GameScreenReader::PlayActions(const ActionList& actions, const PlayState& play) {
  // The click loop re-reads everything between two actions: timer handlers run
  // nested inside its waits and may change any of it.
  const ClickLoopInputs inputs{
      .isReady = [this] { return screen_.IsReady(); },
      .isGameForeground = [this] { return screen_.IsGameForeground(); },
      .gameWindow = [this] { return screen_.gameWindow(); },
      .autoPlayOn = [&play] { return play.autoPlayOn; },
      .clickPoint = [] { return clickPoint.Load(); },
      .playSpeed = [] { return settings.PlaySpeed; },
  };
  input_.PlayActions(actions, inputs);
}

}  // namespace karvelo
