#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "recog/text_recog.h"
#include "screen/rect.h"
#include "screen/screen_capture.h"
#include "screen/window_discovery.h"

namespace karvelo {

// The program's eye on the host game. Once per cycle it chooses the browser
// window, captures it, locates the game area by its anchor artwork and reads
// the screen-state signature, the five cards (into liveHand), the bet (into
// shownBet) and, on request, the token count. All coordinates are window
// coordinates: pixel (0, 0) is the top-left corner of the window rectangle,
// frame included. User-interface thread only.
class GameScreen {
 public:
  static constexpr int kSignatureLength = 20;

  // `browsers`: the browser rules of the desktop in use, for the zoom reset;
  // they must outlive this object.
  GameScreen(Desktop& desktop, Clock& clock, std::span<const BrowserRule> browsers = X11BrowserRules());
  virtual ~GameScreen() = default;

  // The program's own main window, never taken for the game.
  void SetMainWindow(WindowId w) { discovery_.SetMainWindow(w); }

  // Finds the window and the anchor; true when the game area is located now.
  bool LocateGameArea();
  // The signature after a fresh reading; twenty '.' when the game is not located.
  std::string ReadSignature();

  bool HasWindow() const { return gameWindow_ != 0; }
  bool IsReady() const { return gameWindow_ != 0 && anchorX_ != 0 && anchorY_ != 0; }
  bool IsGameForeground();
  void BringGameToFront();

  // A quick look between two readings: only the deal/draw button's caption is
  // captured, where the last reading saw it on screen, and compared with what
  // that reading saw there. True while it looks the same; false once it
  // changed (the hand was drawn, or the window moved or was covered) or when
  // the last reading did not see the game.
  bool DealDrawButtonUnchanged();

  // Card and number reading; valid while IsReady().
  void ReadCards();
  // The last ReadCards read a rank or a suit on at least one card.
  bool CardFacesShown() const;
  int32_t ReadRank(const Rect& cornerBox);
  int32_t ReadSuit(const Rect& cornerBox);
  bool ReadHeld(const Rect& heldBox);
  int32_t ReadBet();
  int32_t ReadTokens();

  WindowId gameWindow() const { return gameWindow_; }
  int32_t anchorX() const { return anchorX_; }
  int32_t anchorY() const { return anchorY_; }
  bool areaFound() const { return areaFound_; }
  int searchPhase() const { return searchPhase_; }
  bool anchorInLeftThird() const { return anchorInLeftThird_; }
  const Rect& controlRegion(int position) const { return controlRegions_[position]; }
  bool zoomResetPending() const { return discovery_.zoomResetPending(); }

  // Pictures for the display panel: the card area of the last reading and the
  // first picture of each control seen (empty until seen).
  const Bitmap& cardPicture() const { return cardPicture_; }
  const Rect& cardPictureRect() const { return cardPictureRect_; }
  const Bitmap& controlSnapshot(int position) const { return controlSnapshots_[position]; }

  // Region of the window searched for the anchor in a phase (1 to 7).
  static Rect SearchRegion(int phase, int32_t width, int32_t height, Point lastAnchor);
  // The part of the window captured once the anchor is known at `anchor`: its
  // search box and all a reading looks at around it.
  static Rect GameRectAround(Point anchor);

 private:
  // The anchor in the region of the window capture: a confirmed primary
  // anchor (`primary`), else a fallback corner.
  bool FindAnchor(const Rect& region, Point& anchor, bool& primary);
  bool FindPrimaryAnchor(const Rect& region, Point& anchor);
  bool IsAnchorConfirmed(Point anchor);
  bool FindFallbackAnchor(const Rect& region, Point& anchor);
  void SetControlRegions();
  bool ShowsDealOrDraw();
  bool CaptionShown(int position, int templateId);
  void CaptureCardArea(const Rect& rect);
  void CaptureControlSnapshots(const std::string& signature);
  void KeepDealDrawLook();
  int32_t ReadNumber(const Rect& rect, int32_t fontSet, uint32_t ink, uint32_t paper);

  Desktop& desktop_;
  WindowDiscovery discovery_;
  ScreenCapture capture_;
  WindowId gameWindow_ = 0;
  TextRecog recognizer_;
  int32_t anchorX_ = 0;
  int32_t anchorY_ = 0;
  std::array<Rect, kSignatureLength> controlRegions_{};

  bool areaFound_ = false;
  bool unreadableSpot_ = false;  // the anchor was found there, the game around it could not be read
  int searchPhase_ = 0;
  Point anchorPoint_{};
  bool anchorInLeftThird_ = false;
  WindowRect previousRect_{};
  WindowId previousWindow_ = 0;
  std::string signature_;
  Bitmap cardPicture_;
  Rect cardPictureRect_{};
  std::array<Bitmap, kSignatureLength> controlSnapshots_{};
  // The deal/draw button's caption as the last reading saw it, its screen
  // rectangle, and the quick look's own picture.
  Bitmap dealDrawLook_;
  Rect dealDrawOnScreen_{};
  Bitmap dealDrawNow_;
};

}  // namespace karvelo
