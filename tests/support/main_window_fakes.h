#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/decision_engine.h"
#include "app/game_reader.h"
#include "app/tray_icon.h"
#include "platform/downloader.h"
#include "practice/cpp/art.h"
#include "practice/cpp/table.h"
#include "screen/bitmap_region.h"
#include "ui/display_pictures.h"

namespace karvelo::test {

// What the main window's tests put behind the window, for either toolkit.

// A game that is always on screen in its betting-free middle: the area is
// located and every reading is blank. With advice on, every decision is a
// click at the engine's click point.
class GameInReach final : public GameReader, public DecisionEngine {
 public:
  bool advice = false;

  bool HasWindow() override { return true; }
  bool IsReady() override { return true; }
  bool LocateGameArea() override { return true; }
  std::string ReadSignature() override { return std::string(20, '.'); }
  bool IsGameForeground() override { return true; }
  void BringGameToFront() override {}
  bool ZoomResetPending() override { return false; }
  bool AnchorInLeftThird() override { return false; }
  int32_t ReadTokens() override { return 1000; }
  void PlayActions(const ActionList&, const PlayState&) override {}
  bool IsPrimaryButtonDown() override { return false; }
  Point CursorPos() override { return {}; }
  void SetCursorPos(Point) override {}
  ActionList Decide(const std::string&) override { return advice ? ActionList{ACTION_CLICK} : ActionList{}; }
  bool IsBusy() override { return false; }
  bool HasClickPoint() override { return advice; }
};

// The practice table's card area after a deal, as the screen reader keeps it.
class DealtCards final : public DisplayPictures {
 public:
  DealtCards() {
    const auto art = practice::LoadArt();
    if (!art) return;
    practice::Table table(*art, "a", 7);
    anchor = table.Anchor();
    table.Click({anchor.x - 52, anchor.y + 197});  // DEAL
    area = {anchor.x - 383, anchor.y + 24, anchor.x - 8, anchor.y + 210};
    picture = CopyBitmapRegion(table.Render(), area);
  }
  const Bitmap* ControlSnapshot(int) const override { return nullptr; }
  const Bitmap* CardPicture() const override { return &picture; }
  Rect CardPictureRect() const override { return area; }
  // The third card's click point, in game-window pixels.
  Point ThirdCard() const { return {anchor.x - 373 + 75 * 2, anchor.y + 38}; }

  Point anchor;
  Rect area;
  Bitmap picture;
};

// Status line texts, long and short: the long ones do not fit the pane.
inline const std::vector<std::string> kStatusLineTexts{
    "Wayland session without an X11 display: the screen cannot be read",
    "No X11 display (DISPLAY is not set)",
    "Cannot open the X11 display :99",
    "16-bit display: needs 24-bit colour",
    "Searching for game area",
    "Monitoring game...",
    "Game Not Found"};

// A network that answers nothing.
class Offline final : public Downloader {
 public:
  DownloadResult Get(const std::string&, size_t) override { return {false, 0, "", "offline"}; }
};

class RecordingTray final : public TrayIcon {
 public:
  void Add() override { ++added; }
  void Remove() override { ++removed; }
  int added = 0;
  int removed = 0;
};

}  // namespace karvelo::test
