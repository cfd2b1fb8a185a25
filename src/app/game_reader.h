#pragma once
#include <cstdint>
#include <string>

#include "engine/action_list.h"
#include "engine/card.h"
#include "app/play_state.h"
#include "platform/geometry.h"

namespace karvelo {

// What the play controller asks of the game screen reader, the input layer
// and the player's mouse. The game screen implements it through an adapter;
// tests use a fake.
class GameReader {
 public:
  virtual ~GameReader() = default;

  // Why the screen cannot be read at all (no display the program can read,
  // such as a session without X11); empty when it can.
  virtual std::string ScreenUnavailableReason() { return {}; }
  // Where the game may be when no window shows it (windows the desktop
  // adapter cannot see); empty when it sees every window.
  virtual std::string UnseenWindowsHint() { return {}; }
  // A game window is chosen.
  virtual bool HasWindow() = 0;
  // The window and the game area are known.
  virtual bool IsReady() = 0;
  // Full search: window, capture, anchor. True when the area is located now.
  virtual bool LocateGameArea() = 0;
  // A fresh reading; twenty '.' when nothing can be read.
  virtual std::string ReadSignature() = 0;
  // A quick look, far cheaper than a reading: the deal/draw button still shows
  // what the last reading saw (the hand in play is not drawn yet). Readers
  // without such a look answer true and leave the change to the next reading.
  virtual bool DealDrawButtonUnchanged() { return true; }
  virtual bool IsGameForeground() = 0;
  virtual void BringGameToFront() = 0;
  // A newly chosen browser window still waits for its zoom reset.
  virtual bool ZoomResetPending() = 0;
  // The last anchor lies in the left third of the window.
  virtual bool AnchorInLeftThird() = 0;
  // The last reading saw the face of a card (a rank or a suit); a freshly
  // loaded game shows card backs only. Readers that see no cards at all
  // leave game ends to be counted as usual.
  virtual bool CardFacesShown() { return true; }
  // The token count shown by the game; 0 when nothing can be read.
  virtual int32_t ReadTokens() = 0;
  // The five cards of the last reading with their HELD marks, and the bet it
  // showed (0 when unread). Readers that see no cards return none.
  virtual Hand ShownCards() { return {}; }
  virtual int32_t ShownBet() { return 0; }
  // Clicks the actions in the game. The click loop stops as soon as
  // play.autoPlayOn is false.
  virtual void PlayActions(const ActionList& actions, const PlayState& play) = 0;

  // The player's mouse, screen coordinates.
  virtual bool IsPrimaryButtonDown() = 0;
  virtual Point CursorPos() = 0;
  virtual void SetCursorPos(Point screen) = 0;
};

}  // namespace karvelo
