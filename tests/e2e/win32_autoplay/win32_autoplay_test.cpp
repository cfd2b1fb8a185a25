// The Windows edition as a user runs it, under Wine: the real karvelo.exe
// beside a native window showing the practice table, its AutoPlay button
// pressed with a synthesized click. The table's own hand log proves what it
// played; karvelo-advise.exe proves every hold; its panes are read from the
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/control_ids.h"
#include "assistant_process_win32.h"
#include "integration/ui_window_win32/window_test_support_win32.h"
#include "pane_witness_win32.h"
#include "practice/cpp/art.h"
#include "practice_table_window_win32.h"
#include "screen/png_io.h"
#include "support/hand_log.h"
#include "support/temp_dir.h"

namespace karvelo::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Pump;
using test::PumpUntil;

constexpr size_t kHandsWanted = 20;
constexpr uint32_t kSeed = 20240611;
constexpr int kBet = 3;
// The assistant where the system places a new window (top left), the table
// right of it, the pane witness below them: nothing covers anything.
constexpr Point kTableClient{250, 40};
constexpr Point kWitnessClient{20, 600};

// Fastest play; every hand bet at 3 (BET ONE twice before the first deal);
// always playing again; no sound, no ticker server.
std::string AutoPlayIni() {
  return "[SPEED]\nPlaySpeed:=1\n[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=0\nAlwaysOnTop:=1\n"
         "TickerUrl:=https://127.0.0.1:9/tickertext/ticker.txt\n"
         "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=" +
         std::to_string(kBet) + "\nBetMax:=0\nStrategy:=0\n[SOUND]\nPlaySoundOnStart2:=0\n";
}

// How many hands the log holds so far.
size_t LoggedHands(const fs::path& file) { return ReadHandLog(file).value_or(std::vector<LoggedHand>{}).size(); }

// A user's click on one of the assistant's buttons. The window is made
// active first, so the press does not go to activating it; during auto-play
// the assistant's own clicks take the pointer away for a moment and put it
// back: press only while it is on the button.
void Click(Win32Desktop& desktop, HWND window, int control) {
  const WindowId id = static_cast<WindowId>(reinterpret_cast<uintptr_t>(window));
  desktop.SetForeground(id);
  PumpUntil([&] { return desktop.Foreground() == id; }, 1s);
  const WindowRect r = test::ScreenRect(GetDlgItem(window, control));
  const Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  desktop.MoveMouse(centre);
  PumpUntil([&] { return desktop.CursorPos() == centre; }, 5s);
  desktop.Button(MouseButton::Left, true);
  Pump(50ms);
  desktop.Button(MouseButton::Left, false);
  Pump(100ms);
}

// The whole screen, for a look after a failure.
void SaveScreen(Win32Desktop& desktop, const std::string& name) {
  const fs::path dir = KARVELO_E2E_ARTEFACTS;
  fs::create_directories(dir);
  const Size screen = desktop.ScreenSize();
  Bitmap shot;
  if (desktop.CaptureScreen(0, 0, screen.width - 1, screen.height - 1, shot)) {
    WritePngFile((dir / (name + ".png")).string(), shot);
  }
}

// With KARVELO_DOCS_DIR set, both windows as the screen shows them go there.
void SaveForDocs(Win32Desktop& desktop, HWND table, HWND assistant) {
  const char* docs = std::getenv("KARVELO_DOCS_DIR");
  if (docs == nullptr) return;
  const WindowRect a = test::ScreenRect(table), b = test::ScreenRect(assistant);
  Bitmap shot;
  ASSERT_TRUE(desktop.CaptureScreen(std::min(a.left, b.left), std::min(a.top, b.top),
                                    std::max(a.right, b.right) - 1, std::max(a.bottom, b.bottom) - 1, shot));
  ASSERT_TRUE(WritePngFile(std::string(docs) + "/windows-beside-table.png", shot));
}

TEST(Win32AutoPlay, PlaysTwentyHandsByTheRuleStrategyBesideThePracticeTable) {
  const auto art = practice::LoadArt();
  ASSERT_TRUE(art.has_value()) << "the practice table's art cannot be read";
  test::TempDir folder("karvelo-win32-autoplay");
  const fs::path exe = folder.path() / "karvelo.exe";
  fs::copy_file(KARVELO_EXE, exe);
  std::ofstream(folder.path() / "Trenmor.ini", std::ios::binary) << AutoPlayIni();
  const fs::path handLog = folder.path() / "hands.jsonl";

  PracticeTableWindow table(*art, kSeed, kTableClient, handLog);
  ASSERT_NE(table.handle(), nullptr);
  AssistantProcess karvelo(exe);
  ASSERT_TRUE(karvelo.started()) << "karvelo.exe did not start, error " << karvelo.startError();
  HWND assistant = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (assistant = karvelo.MainWindow()) != nullptr; }, 30s))
      << "karvelo.exe shows no main window";

  Win32Desktop desktop;
  PaneWitness panes(desktop, assistant, kWitnessClient);
  const bool watching = PumpUntil([&] { return panes.Differences(0, "Monitoring game...") == 0; }, 60s);
  if (!watching) SaveScreen(desktop, "not-watching");
  ASSERT_TRUE(watching) << "karvelo.exe does not watch the table; " << panes.Differences(0, "Monitoring game...")
                        << " pixels of its status pane differ";

  Click(desktop, assistant, ID_AUTOPLAY);
  const bool playing = PumpUntil([&] { return LoggedHands(handLog) > 0; }, 30s);
  if (!playing) SaveScreen(desktop, "no-hand");
  ASSERT_TRUE(playing) << "no hand played";
  const bool played = PumpUntil([&] { return LoggedHands(handLog) >= kHandsWanted; }, 300s);
  if (!played) SaveScreen(desktop, "too-few-hands");
  ASSERT_TRUE(played) << LoggedHands(handLog) << " hands played";
  SaveForDocs(desktop, table.handle(), assistant);
  Click(desktop, assistant, ID_AUTOPLAY);
  Pump(3s);  // the step under way ends, the watch counts the last hand's end
  const auto hands = ReadHandLog(handLog);
  ASSERT_TRUE(hands.has_value()) << "a hand record lacks a field";
  Pump(2s);
  EXPECT_EQ(LoggedHands(handLog), hands->size()) << "hands were played after auto-play was switched off";

  ASSERT_GE(hands->size(), kHandsWanted);
  const auto advised = AdvisedHolds(KARVELO_ADVISE_EXE, *hands);
  ASSERT_TRUE(advised.has_value()) << "karvelo-advise.exe did not answer for every hand";
  for (size_t i = 0; i < hands->size(); ++i) {
    const LoggedHand& hand = (*hands)[i];
    EXPECT_EQ(hand.hand, static_cast<int>(i) + 1);
    EXPECT_EQ(hand.held, (*advised)[i]) << "hand " << hand.hand << ": " << HandText(hand);
    EXPECT_EQ(hand.bet, kBet) << "hand " << hand.hand;
  }

  const PaneFigures expected = ExpectedPanes(*hands);
  EXPECT_EQ(panes.Differences(2, "Games: " + std::to_string(expected.games)), 0);
  EXPECT_EQ(panes.Differences(3, "Best: " + std::to_string(expected.best)), 0);
  EXPECT_EQ(panes.Differences(4, "Tokens: " + std::to_string(expected.tokens)), 0);
  EXPECT_TRUE(table.ZoomResetReceived()) << "karvelo.exe did not reset the browser's page zoom (Ctrl+0)";
  EXPECT_TRUE(karvelo.Running());
}

}  // namespace
}  // namespace karvelo::e2e
