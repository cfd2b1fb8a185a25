#pragma once
#include <string>

#include "app/decision_engine.h"
#include "app/game_reader.h"
#include "platform/desktop.h"

namespace karvelo {

// Stands in for the game screen reader and the strategy engine until they are
// wired to the main window: no game is ever found, so the window reports
// "Game Not Found" and nothing is read, decided or clicked. The player's
// mouse is the desktop's.
class UnwiredGame final : public GameReader, public DecisionEngine {
 public:
  explicit UnwiredGame(Desktop& desktop) : desktop_(desktop) {}

  bool HasWindow() override { return false; }
  bool IsReady() override { return false; }
  bool LocateGameArea() override { return false; }
  std::string ReadSignature() override { return std::string(20, '.'); }
  bool IsGameForeground() override { return false; }
  void BringGameToFront() override {}
  bool ZoomResetPending() override { return false; }
  bool AnchorInLeftThird() override { return false; }
  int32_t ReadTokens() override { return 0; }
  void PlayActions(const ActionList&, const PlayState&) override {}
  bool IsPrimaryButtonDown() override;
  Point CursorPos() override { return desktop_.CursorPos(); }
  void SetCursorPos(Point screen) override { desktop_.SetCursorPos(screen); }

  ActionList Decide(const std::string&) override { return {}; }
  bool IsBusy() override { return false; }
  bool HasClickPoint() override { return false; }

 private:
  Desktop& desktop_;
};

}  // namespace karvelo
