#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/controller_view.h"
#include "app/decision_engine.h"
#include "app/game_reader.h"

namespace karvelo::test {

// Twenty '.' with the given positions marked 'X'.
std::string Signature(std::initializer_list<size_t> marked = {});

// A game that answers what the test sets and logs what the controller did.
class FakeGameReader : public GameReader {
 public:
  std::string unavailableReason;  // empty: the screen can be read
  std::string unseenWindowsHint;  // empty: every window can be seen
  bool hasWindow = true;
  bool ready = true;
  bool locates = true;
  std::string signature = Signature();
  bool foreground = true;
  bool dealDrawButtonUnchanged = true;  // what the quick look answers
  bool zoomResetPending = false;
  bool anchorInLeftThird = false;
  bool cardFacesShown = true;
  int32_t tokens = 0;
  Hand cards;       // the cards of the last reading
  int32_t bet = 0;  // the bet shown
  bool primaryDown = false;
  Point cursor{600, 400};
  // Runs inside PlayActions (a test can spend virtual time there).
  std::function<void(const ActionList&)> onPlay;

  std::vector<std::string> log;  // "ReadSignature", "DealDrawButtonUnchanged", "PlayActions 19", ...
  int Count(const std::string& entry) const;
  std::vector<std::string> Plays() const;  // the PlayActions entries only

  std::string ScreenUnavailableReason() override { return unavailableReason; }
  std::string UnseenWindowsHint() override { return unseenWindowsHint; }
  bool HasWindow() override { return hasWindow; }
  bool IsReady() override { return ready; }
  bool LocateGameArea() override;
  std::string ReadSignature() override;
  bool DealDrawButtonUnchanged() override;
  bool IsGameForeground() override { return foreground; }
  void BringGameToFront() override;
  bool ZoomResetPending() override { return zoomResetPending; }
  bool AnchorInLeftThird() override { return anchorInLeftThird; }
  bool CardFacesShown() override { return cardFacesShown; }
  int32_t ReadTokens() override { return tokens; }
  Hand ShownCards() override { return cards; }
  int32_t ShownBet() override { return bet; }
  void PlayActions(const ActionList& actions, const PlayState& play) override;
  bool IsPrimaryButtonDown() override { return primaryDown; }
  Point CursorPos() override { return cursor; }
  void SetCursorPos(Point screen) override { cursor = screen; }
};

// The decision step: answers `answer`, and starts a "computation" (busy) when
// `startsWorker` is set.
class FakeEngine : public DecisionEngine {
 public:
  ActionList answer;
  bool startsWorker = false;
  bool busy = false;
  bool clickPoint = false;
  std::vector<std::string> decided;  // signatures passed to Decide

  ActionList Decide(const std::string& signature) override;
  bool IsBusy() override { return busy; }
  bool HasClickPoint() override { return clickPoint; }
  // The worker ends with or without a point to click.
  void Finish(bool withClickPoint);
};

// The main window: panes, buttons, display panel and a simple model of the
// window's and controls' rectangles.
class FakeView : public ControllerView {
 public:
  FakeView();

  std::map<int, std::vector<std::string>> panes;  // every text each pane got
  std::string Pane(int pane) const;               // its last text, "" if none
  std::vector<bool> autoPlayChanges;
  std::vector<std::string> display;  // "SetSignature <sig>", "ShowActions 19", "ShowActions"
  bool reportDialogOpen = false;
  bool cursorOnAutoPlay = false;
  int trayHides = 0;
  std::vector<std::vector<std::string>> trainerNotes;  // every note shown

  bool expanded = true;
  WindowRect window{100, 100, 333, 487};
  std::map<int, WindowRect> controls;
  std::map<int, bool> shown;
  std::map<int, bool> enabled;
  std::map<int, std::string> texts;
  int collapseOffset = 0;

  void SetStatusText(int pane, const std::string& text) override { panes[pane].push_back(text); }
  void OnAutoPlayChanged(bool on) override { autoPlayChanges.push_back(on); }
  void SetSignature(const std::string& signature) override;
  void ShowActions(const ActionList& actions) override;
  void ShowTrainerNote(const std::vector<std::string>& lines) override { trainerNotes.push_back(lines); }
  void HideToTray() override { ++trayHides; }
  bool IsReportDialogOpen() override { return reportDialogOpen; }
  bool IsAutoPlayButtonAt(Point) override { return cursorOnAutoPlay; }
  bool IsExpanded() override { return expanded; }
  WindowRect WindowRectangle() override { return window; }
  void ResizeWindow(Size outer) override;
  WindowRect ControlRect(int id) override { return controls[id]; }
  void MoveControl(int id, const WindowRect& client) override { controls[id] = client; }
  void ShowControl(int id, bool show) override { shown[id] = show; }
  void EnableControl(int id, bool enable) override { enabled[id] = enable; }
  void SetControlText(int id, const std::string& text) override { texts[id] = text; }
  void SetCollapseOffset(int pixels) override { collapseOffset = pixels; }
  void OnExpandedChanged(bool isExpanded) override { expanded = isExpanded; }
};

std::string Describe(const ActionList& actions);

}  // namespace karvelo::test
