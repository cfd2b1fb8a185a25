#pragma once
#include "app/game_reader.h"
#include "engine/game_inputs.h"
#include "engine/hands.h"
#include "screen/game_screen.h"
#include "screen/input_automation.h"
#include "ui/display_pictures.h"

namespace karvelo {

// The real game reader: the game screen for locating and reading, the input
// layer for clicking, and the desktop for the player's mouse. It also hands
// the screen's pictures to the display panel.
class GameScreenReader final : public GameReader, public DisplayPictures {
 public:
  GameScreenReader(GameScreen& screen, InputAutomation& input, Desktop& desktop)
      : screen_(screen), input_(input), desktop_(desktop) {}

  std::string ScreenUnavailableReason() override { return desktop_.UnavailableReason(); }
  std::string UnseenWindowsHint() override { return desktop_.UnseenWindowsHint(); }
  bool HasWindow() override { return screen_.HasWindow(); }
  bool IsReady() override { return screen_.IsReady(); }
  bool LocateGameArea() override { return screen_.LocateGameArea(); }
  std::string ReadSignature() override { return screen_.ReadSignature(); }
  bool DealDrawButtonUnchanged() override { return screen_.DealDrawButtonUnchanged(); }
  bool IsGameForeground() override { return screen_.IsGameForeground(); }
  void BringGameToFront() override { screen_.BringGameToFront(); }
  bool ZoomResetPending() override { return screen_.zoomResetPending(); }
  bool AnchorInLeftThird() override { return screen_.anchorInLeftThird(); }
  bool CardFacesShown() override { return screen_.CardFacesShown(); }
  int32_t ReadTokens() override { return screen_.ReadTokens(); }
  Hand ShownCards() override { return liveHand; }
  int32_t ShownBet() override { return shownBet; }
  void PlayActions(const ActionList& actions, const PlayState& play) override;
  // Our own click's press, released a few milliseconds later, is not the player's.
  bool IsPrimaryButtonDown() override { return !input_.HoldsButton() && karvelo::IsPrimaryButtonDown(desktop_); }
  Point CursorPos() override { return desktop_.CursorPos(); }
  void SetCursorPos(Point screen) override { desktop_.SetCursorPos(screen); }

  const Bitmap* ControlSnapshot(int position) const override { return &screen_.controlSnapshot(position); }
  const Bitmap* CardPicture() const override { return &screen_.cardPicture(); }
  Rect CardPictureRect() const override { return screen_.cardPictureRect(); }

 private:
  GameScreen& screen_;
  InputAutomation& input_;
  Desktop& desktop_;
};

}  // namespace karvelo
