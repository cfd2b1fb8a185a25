#include "screen/game_screen.h"

#include "engine/game_inputs.h"
#include "engine/signature.h"
#include "screen/bitmap_region.h"
#include "screen/game_templates.h"
#include "screen/input_automation.h"
#include "screen/pixel_search.h"

namespace karvelo {

namespace {

// The anchor search compares the artwork loosely, since hosts shade it a little.
constexpr int kAnchorTolerance = 35;
constexpr uint32_t kDarkBand = Rgb(33, 33, 33);
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kOrangeMark = Rgb(255, 150, 0);
constexpr int kDarkBandTolerance = 5;
constexpr int kDarkBandMinPixels = 50;
constexpr int kOrangeMarkMinPixels = 10;
constexpr int kSteadyPhase = 7;
constexpr int32_t kSteadyBoxHalf = 25;
// Every pixel a steady cycle looks at, relative to the anchor: the card area
// (left), the confirming band (right), the search box (top) and the control
// snapshots below the cards (bottom).
constexpr Rect kGameAroundAnchor{-383, -25, 140, 365};

const std::string& SignatureBase() {
  static const std::string base(GameScreen::kSignatureLength, '.');
  return base;
}

}  // namespace

GameScreen::GameScreen(Desktop& desktop, Clock& clock, std::span<const BrowserRule> browsers)
    : desktop_(desktop), discovery_(desktop, clock, browsers), capture_(desktop), recognizer_(capture_) {}

Rect GameScreen::SearchRegion(int phase, int32_t w, int32_t h, Point last) {
  switch (phase) {
    case 1: return {0, 0, w / 2, h / 2};
    case 2: return {w / 2, 0, w, h / 2};
    case 3: return {0, h / 2, w / 2, h};
    case 4: return {w / 2, h / 2, w, h};
    case 5: return {w / 2 - 30, 0, w / 2 + 30, h};
    case 6: return {0, h / 2 - 30, w, h / 2 + 30};
    default:
      return {last.x - kSteadyBoxHalf, last.y - kSteadyBoxHalf, last.x + kSteadyBoxHalf, last.y + kSteadyBoxHalf};
  }
}

Rect GameScreen::GameRectAround(Point a) {
  static_assert(kGameAroundAnchor.top <= -kSteadyBoxHalf && kGameAroundAnchor.right >= kSteadyBoxHalf);
  return {a.x + kGameAroundAnchor.left, a.y + kGameAroundAnchor.top, a.x + kGameAroundAnchor.right,
          a.y + kGameAroundAnchor.bottom};
}

bool GameScreen::LocateGameArea() {
  // Nothing is read while the player holds the button: the page may be mid-drag.
  if (IsPrimaryButtonDown(desktop_)) return areaFound_;

  gameWindow_ = discovery_.FindGameWindow(anchorX_, anchorY_);
  if (gameWindow_ == 0) {
    areaFound_ = false;
    anchorX_ = anchorY_ = 0;
    return false;
  }

  WindowRect rect;
  desktop_.GetWindowRect(gameWindow_, rect);
  const bool windowChanged = gameWindow_ != previousWindow_;
  if (windowChanged || rect.width() != previousRect_.width() || rect.height() != previousRect_.height()) {
    areaFound_ = false;
    unreadableSpot_ = false;
  }
  previousRect_ = rect;
  discovery_.ResetBrowserZoom(gameWindow_, windowChanged);
  previousWindow_ = gameWindow_;
  if (discovery_.PageSettling() && !areaFound_) {
    // Nothing is read while the browser lays the page out at its new zoom.
    // A game read just before the keys was at the usual zoom already (no
    // other zoom reads): its page is not laid out again and is read on. A
    // spot that could not be read is looked at first after the pause.
    anchorX_ = anchorY_ = 0;
    return false;
  }
  const bool gameWasHere = areaFound_ || unreadableSpot_;
  unreadableSpot_ = false;

  searchPhase_ += 1;
  if (searchPhase_ >= kSteadyPhase) searchPhase_ = 1;
  if (gameWasHere) searchPhase_ = kSteadyPhase;
  const Rect region = SearchRegion(searchPhase_, rect.width(), rect.height(), anchorPoint_);

  // A game that keeps its place is read from its own rectangle alone; one
  // found anywhere else (or lost) is looked for again in the whole window.
  const Point lastAnchor = anchorPoint_;
  const bool steady = searchPhase_ == kSteadyPhase;
  if (steady) {
    capture_.CaptureWindow(gameWindow_, GameRectAround(lastAnchor));
  } else {
    capture_.CaptureWindow(gameWindow_);
  }
  anchorInLeftThird_ = false;
  Point anchor;
  bool primary = false;
  bool found = FindAnchor(region, anchor, primary);
  if (steady && !(found && anchor == lastAnchor)) {
    capture_.CaptureWindow(gameWindow_);
    found = FindAnchor(region, anchor, primary);
  }
  if (!found) {
    matchTolerance = 0;
    anchorX_ = anchorY_ = 0;
    areaFound_ = false;
    // The game left its place: a page zoom may have moved it.
    if (gameWasHere) discovery_.RequestZoomReset();
    return false;
  }

  anchorX_ = anchor.x;
  anchorY_ = anchor.y;
  SetControlRegions();
  matchTolerance = 0;
  if (!ShowsDealOrDraw()) {
    // The anchor art survives a page zoom, the rest of the game does not: what
    // cannot be read is not reported. The next search looks at the same spot.
    anchorX_ = anchorY_ = 0;
    areaFound_ = false;
    unreadableSpot_ = true;
    discovery_.RequestZoomReset();
    return false;
  }
  areaFound_ = true;
  anchorInLeftThird_ = primary && anchor.x < rect.width() / 3;
  discovery_.NoteGameRead();
  return true;
}

// The deal/draw button shows one of its two captions in every phase of a game.
bool GameScreen::ShowsDealOrDraw() {
  return CaptionShown(SIG_DEAL, IDB_CAPTION_DEAL) || CaptionShown(SIG_DRAW, IDB_CAPTION_DRAW);
}

bool GameScreen::FindAnchor(const Rect& region, Point& anchor, bool& primary) {
  matchTolerance = kAnchorTolerance;
  primary = FindPrimaryAnchor(region, anchor) && IsAnchorConfirmed(anchor);
  return primary || FindFallbackAnchor(region, anchor);
}

bool GameScreen::FindPrimaryAnchor(const Rect& region, Point& anchor) {
  static constexpr int kPrimaryAnchors[] = {IDB_ANCHOR_A, IDB_ANCHOR_B, IDB_ANCHOR_C};
  if (!capture_.FindFirstResourceTemplate(gameWindow_, kPrimaryAnchors, region, anchorPoint_)) return false;
  anchor = anchorPoint_;
  return true;
}

bool GameScreen::IsAnchorConfirmed(Point a) {
  const Rect band{a.x + 35, a.y - 8, a.x + 140, a.y + 10};
  const bool dark = capture_.CountColorInRegion(gameWindow_, band, kDarkBand, kDarkBandTolerance) >= kDarkBandMinPixels ||
                    capture_.CountColorInRegion(gameWindow_, band, kBlack, kDarkBandTolerance) >= kDarkBandMinPixels;
  if (!dark) return false;
  const Rect below{a.x + 20, a.y + 12, a.x + 30, a.y + 28};
  const Rect above{a.x + 20, a.y - 23, a.x + 30, a.y - 7};
  return capture_.CountColorInRegion(gameWindow_, below, kOrangeMark, matchTolerance) >= kOrangeMarkMinPixels ||
         capture_.CountColorInRegion(gameWindow_, above, kOrangeMark, matchTolerance) >= kOrangeMarkMinPixels;
}

bool GameScreen::FindFallbackAnchor(const Rect& region, Point& anchor) {
  static constexpr int kFallbackAnchors[] = {IDB_CORNER_LARGE, IDB_CORNER_SMALL};
  matchTolerance = 0;
  if (!capture_.FindFirstResourceTemplate(gameWindow_, kFallbackAnchors, region, anchorPoint_)) return false;
  anchor = anchorPoint_;
  return true;
}

void GameScreen::SetControlRegions() {
  const int32_t X = anchorX_;
  const int32_t Y = anchorY_;
  controlRegions_.fill(Rect{0, 10, 0, 10});
  controlRegions_[12] = {X - 130, Y + 324, X - 84, Y + 365};
  controlRegions_[SIG_BET_PHASE] = {X - 130, Y + 324, X - 84, Y + 365};
  controlRegions_[SIG_DEAL] = {X - 74, Y + 192, X - 29, Y + 205};
  controlRegions_[SIG_DRAW] = {X - 76, Y + 191, X - 26, Y + 205};
  controlRegions_[SIG_BET_MAX] = {X - 239, Y + 192, X - 161, Y + 205};
  controlRegions_[SIG_BET_ONE] = {X - 365, Y + 191, X - 288, Y + 205};
  dealPoint.Store({X - 52, Y + 197});
  betMaxPoint = {X - 203, Y + 198};
  betOnePoint = {X - 328, Y + 197};
}

bool GameScreen::CaptionShown(int position, int templateId) {
  Point ignored;
  return capture_.FindResourceTemplate(gameWindow_, templateId, controlRegions_[position], ignored);
}

std::string GameScreen::ReadSignature() {
  if (!LocateGameArea()) {
    dealDrawLook_ = {};
    return SignatureBase();
  }
  if (signature_.empty()) signature_ = SignatureBase();
  if (IsPrimaryButtonDown(desktop_)) return signature_;

  signature_[SIG_DEAL] = CaptionShown(SIG_DEAL, IDB_CAPTION_DEAL) ? 'X' : '.';
  signature_[SIG_DRAW] = CaptionShown(SIG_DRAW, IDB_CAPTION_DRAW) ? 'X' : '.';
  signature_[SIG_BET_MAX] = CaptionShown(SIG_BET_MAX, IDB_CAPTION_BET_MAX) ? 'X' : '.';
  signature_[SIG_BET_ONE] = CaptionShown(SIG_BET_ONE, IDB_CAPTION_BET_ONE) ? 'X' : '.';
  signature_[SIG_BET_PHASE] = signature_[SIG_BET_MAX];

  ReadCards();
  shownBet = ReadBet();
  CaptureCardArea({anchorX_ - 383, anchorY_ + 24, anchorX_ - 8, anchorY_ + 210});
  CaptureControlSnapshots(signature_);
  KeepDealDrawLook();
  return signature_;
}

void GameScreen::KeepDealDrawLook() {
  // Both captions lie inside the draw caption's region.
  const Rect& region = controlRegions_[SIG_DRAW];
  dealDrawLook_ = capture_.CaptureRegion(gameWindow_, region);
  dealDrawOnScreen_ = {previousRect_.left + region.left, previousRect_.top + region.top,
                       previousRect_.left + region.right, previousRect_.top + region.bottom};
}

bool GameScreen::DealDrawButtonUnchanged() {
  if (dealDrawLook_.empty() || !IsReady()) return false;
  return capture_.CaptureScreenRegion(dealDrawOnScreen_, dealDrawNow_) && dealDrawNow_.pixels == dealDrawLook_.pixels;
}

void GameScreen::CaptureCardArea(const Rect& rect) {
  cardPictureRect_ = rect;
  cardPicture_ = capture_.CaptureRegion(gameWindow_, rect);
}

void GameScreen::CaptureControlSnapshots(const std::string& signature) {
  // The first look of a control is kept for good.
  for (int i = 0; i < kSignatureLength; ++i) {
    if (signature[i] == 'X' && controlSnapshots_[i].empty()) {
      controlSnapshots_[i] = capture_.CaptureRegion(gameWindow_, controlRegions_[i]);
    }
  }
}

bool GameScreen::IsGameForeground() { return IsReady() && desktop_.Foreground() == gameWindow_; }

void GameScreen::BringGameToFront() { desktop_.SetForeground(gameWindow_); }

}  // namespace karvelo
