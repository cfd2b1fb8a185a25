// The real Win32 main window under Wine on a private display: skin, buttons
// and panes as drawn pixels, the button pictures following the pointer,
// auto-play and the collapsed view, the display panel's card picture and
// blinking mark, the high-DPI rule and the ticker's placeholder. Input goes
// through SendInput, pixels come back from the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/control_ids.h"
#include "engine/engine_state.h"
#include "platform/posix/process_random.h"
#include "platform/win32/win32_clock.h"
#include "settings/settings.h"
#include "support/main_window_cases.h"
#include "support/main_window_fakes.h"
#include "support/window_pixels.h"
#include "ticker/status_bar_ticker.h"
#include "ui/button_pictures.h"
#include "ui/main_window_layout.h"
#include "ui/win32/base_template_dlg_win32.h"
#include "window_test_support_win32.h"

#include <commctrl.h>  // after windows.h

namespace karvelo {
namespace {

using std::chrono::milliseconds;
using namespace test;

class MainWindowWin32Test : public ::testing::Test {
 protected:
  void SetUp() override { OpenWindow(nullptr); }

  void TearDown() override {
    if (window_) window_->Close();
    window_.reset();
    Pump(milliseconds(100));
  }

  // `beforeShow` runs after the initialisation, before the window is shown.
  void OpenWindow(StatusBarTicker* ticker, const std::function<void()>& beforeShow = [] {}) {
    window_ = std::make_unique<CBaseTemplateDlg>(MainWindowParts{.desktop = desktop_,
                                                                 .clock = clock_,
                                                                 .random = random_,
                                                                 .game = game_,
                                                                 .engine = game_,
                                                                 .settings = settings_,
                                                                 .ticker = ticker,
                                                                 .tickerFeedUrl = kTickerFeedUrl,
                                                                 .tickerDownloader = std::make_shared<Offline>()});
    ASSERT_NE(window_->handle(), nullptr);
    window_->OnInitDialog();
    beforeShow();
    window_->Show();
    ParkPointer();
    ASSERT_TRUE(PumpUntil([&] { return window_->PaneText(0) == "Monitoring game..." && SkinShown(); },
                          milliseconds(5000)));
  }

  HWND Control(int id) { return GetDlgItem(window_->handle(), id); }
  WindowRect ControlRect(int id) { return window_->ControlRect(id); }

  // The pointer rests on bare skin between the button columns.
  void ParkPointer() {
    const int rowsHidden = window_->IsExpanded() ? 0 : kFold;
    MovePointer(desktop_, window_->handle(), {kBetweenButtons.x, kBetweenButtons.y - rowsHidden});
    Pump(milliseconds(150));
  }

  void Click(int id) {
    const WindowRect r = ControlRect(id);
    MovePointer(desktop_, window_->handle(), {r.left + r.width() / 2, r.top + r.height() / 2});
    Pump(milliseconds(150));
    PressPrimary(desktop_, true);
    Pump(milliseconds(150));
    PressPrimary(desktop_, false);
    Pump(milliseconds(150));
  }

  bool SkinShown() { return SkinPainted(CaptureClient(desktop_, window_->handle())); }

  // The skin and the given button pictures at the buttons' current places.
  Bitmap ExpectedClient(const std::vector<ButtonFaceCase>& faces) {
    return SkinWithButtons(window_->ClientSize(), window_->IsExpanded(), faces,
                           [&](int id) { return ControlRect(id); });
  }

  // Panes whose texts are set: drawn over the skin.
  std::vector<WindowRect> TextPanes() {
    const auto& panes = window_->PaneRects();
    return {panes[0], panes[2], panes[3], panes[4]};
  }

  // The pictures on the buttons once the window has drawn.
  void ExpectFaces(const std::vector<ButtonFaceCase>& faces, const std::string& when) {
    Pump(milliseconds(150));
    ExpectButtonFaces(CaptureClient(desktop_, window_->handle()), faces, [&](int id) { return ControlRect(id); }, when);
  }

  void SaveForDocs(const std::string& name) { test::SaveForDocs(name, CaptureFrame(desktop_, window_->handle())); }

  Win32Desktop desktop_;
  Win32Clock clock_;
  ProcessRandom random_;
  GameInReach game_;
  DealtCards cards_;
  Settings settings_;
  std::unique_ptr<CBaseTemplateDlg> window_;
};

std::string TitleOf(HWND window) {
  wchar_t title[128] = {};
  GetWindowTextW(window, title, 128);
  return Narrow(title);
}

TEST_F(MainWindowWin32Test, OpensWithItsSkinButtonsAndPanes) {
  const HWND hwnd = window_->handle();
  EXPECT_EQ(TitleOf(hwnd), CBaseTemplateDlg::kTitle);
  EXPECT_EQ(window_->ClientSize(), kMainClientSize);
  for (int id : {ID_SHOW_HINT, ID_PLAY_HINT, ID_AUTOPLAY, ID_COLLAPSE}) {
    EXPECT_EQ(ControlRect(id), FixedButtonRect(id)) << id;
  }
  // A fixed-size window that can be minimised but not maximised.
  const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_TRUE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST);  // AlwaysOnTop by default
  EXPECT_NE(window_->MainIcon(), nullptr);
  EXPECT_NE(window_->PlaySoundIcon(), nullptr);
  EXPECT_NE(window_->ChooseSoundIcon(), nullptr);
  EXPECT_EQ(window_->PaneText(2), "Games: 0");
  EXPECT_EQ(window_->PaneText(3), "Best: 0");
  EXPECT_EQ(window_->PaneText(4), "Tokens: 0");

  const Bitmap shot = CaptureClient(desktop_, hwnd);
  // Everything but the texts is skin and button pictures; the display panel
  // shows the skin under it while no picture has been read.
  EXPECT_EQ(CountDifferences(shot, ExpectedClient(kAllNormalFaces), TextPanes()), 0);
  for (const WindowRect& pane : TextPanes()) EXPECT_GT(DarkPixels(shot, pane), 10);
  SaveForDocs("windows-assistant.png");
}

TEST_F(MainWindowWin32Test, ButtonLightsUnderThePointerAndShowsThePress) {
  const auto showsFace = [&](ButtonFace face) { return window_->ShowHintButton().Face() == face; };
  VisitShowHint([&](Point client) { MovePointer(desktop_, window_->handle(), client); },
                [&](bool down) { PressPrimary(desktop_, down); },
                [&](ButtonFace face) { return PumpUntil([&] { return showsFace(face); }, milliseconds(2000)); },
                [&](const auto& faces, const char* when) { ExpectFaces(faces, when); });
  EXPECT_FALSE(window_->IsAutoPlayButtonAt({0, 0}));
  const WindowRect autoPlay = ScreenRect(Control(ID_AUTOPLAY));
  EXPECT_TRUE(window_->IsAutoPlayButtonAt({autoPlay.left + 5, autoPlay.top + 5}));
}

TEST_F(MainWindowWin32Test, AutoPlayShowsStopAndDisablesTheHintButtons) {
  Click(ID_AUTOPLAY);
  ASSERT_TRUE(window_->controller().state().autoPlayOn);
  ParkPointer();
  ExpectFaces(kAutoPlayOnFaces, "auto-play on");
  EXPECT_FALSE(IsWindowEnabled(Control(ID_SHOW_HINT)));
  EXPECT_FALSE(IsWindowEnabled(Control(ID_PLAY_HINT)));
  SaveForDocs("windows-assistant-autoplay.png");

  Click(ID_AUTOPLAY);
  ASSERT_FALSE(window_->controller().state().autoPlayOn);
  ParkPointer();
  ExpectFaces(kAllNormalFaces, "auto-play off");
}

TEST_F(MainWindowWin32Test, CollapseThenExpandReturnsEveryControlToTheSamePixels) {
  const WindowRect frameBefore = ScreenRect(window_->handle());
  const Bitmap before = CaptureClient(desktop_, window_->handle());

  Click(ID_COLLAPSE);
  ASSERT_TRUE(PumpUntil([&] { return window_->ClientSize().height == kMainClientSize.height - kFold; },
                        milliseconds(3000)));
  ASSERT_FALSE(window_->IsExpanded());
  ParkPointer();
  const Bitmap folded = CaptureClient(desktop_, window_->handle());
  EXPECT_EQ(CountDifferences(folded, ExpectedClient(kCollapsedFaces), {window_->PaneRects()[0]}), 0);
  EXPECT_FALSE(IsWindowVisible(Control(ID_DISPLAY)));
  EXPECT_EQ(TitleOf(Control(ID_COLLAPSE)), "Expand");
  SaveForDocs("windows-assistant-collapsed.png");

  Click(ID_COLLAPSE);
  ASSERT_TRUE(PumpUntil([&] { return window_->ClientSize() == kMainClientSize; }, milliseconds(3000)));
  ParkPointer();
  EXPECT_TRUE(window_->IsExpanded());
  EXPECT_EQ(TitleOf(Control(ID_COLLAPSE)), "Collapse");
  EXPECT_EQ(ScreenRect(window_->handle()), frameBefore);
  EXPECT_EQ(CountDifferences(CaptureClient(desktop_, window_->handle()), before), 0);
}

TEST_F(MainWindowWin32Test, DisplayShowsTheCardAreaWithABlinkingMark) {
  ASSERT_FALSE(cards_.picture.empty());
  clickPoint.Store(cards_.ThirdCard());
  game_.advice = true;
  window_->display().SetPictures(&cards_);
  const Point markCorner = kThirdCardMarkCorner;
  Bitmap shown, hidden;
  ASSERT_TRUE(PumpUntil(
      [&] {
        const Bitmap shot = CaptureClient(desktop_, window_->handle());
        if (CardPictureShown(shot)) (MarkPixels(shot, markCorner) > 20 ? shown : hidden) = shot;
        return !shown.empty() && !hidden.empty();
      },
      milliseconds(5000)));

  // White is transparent: the mark's box corners show the card picture.
  EXPECT_EQ(shown.at(markCorner.x, markCorner.y), hidden.at(markCorner.x, markCorner.y));
  EXPECT_EQ(PanelDifferencesBelowTheCards(hidden), 0) << "below the card box the panel shows the skin under it";
  ParkPointer();
  ASSERT_TRUE(PumpUntil([&] { return MarkPixels(CaptureClient(desktop_, window_->handle()), markCorner) > 20; },
                        milliseconds(3000)));
  SaveForDocs("windows-assistant-hint.png");
}

// Readings handed to the panel by the test, the watch stopped: after each one
// the panel waits for a paint exactly when that paint would change what it shows.
TEST_F(MainWindowWin32Test, DisplayIsRepaintedOnlyForAReadingThatChangesWhatItShows) {
  window_->timers().KillTimer(TIMER_WATCH);
  settings_.AlwaysHint = false;  // a hint's mark shows on one paint
  VelkoDisplay& display = window_->display();
  const HWND panel = display.handle();
  display.SetPictures(&cards_);
  UpdateWindow(panel);
  const std::string table(20, '.');
  std::string dealt = table;
  dealt[3] = 'X';
  struct Step {
    const char* name;
    std::function<std::string()> reading;  // its signature, after what happens before it
    bool repaints;
  };
  // Hands the panel a reading; true when the panel then waits for a paint.
  const auto read = [&](const std::string& signature) {
    display.SetSignature(signature);
    const bool waits = GetUpdateRect(panel, nullptr, FALSE) != FALSE;
    UpdateWindow(panel);
    return waits;
  };
  EXPECT_TRUE(read(table)) << "the first reading with a picture";
  ASSERT_TRUE(PumpUntil([&] { return CardPictureShown(CaptureClient(desktop_, window_->handle())); },
                        milliseconds(2000)));

  const Step steps[] = {
      {"the same reading", [&] { return table; }, false},
      {"a card changed on screen", [&] { cards_.picture.at(20, 20) ^= 0xFFFFFF; return table; }, true},
      {"the changed table read again", [&] { return table; }, false},
      {"another signature", [&] { return dealt; }, true},
      {"a hint's mark shown",
       [&] {
         display.ShowActions({ACTION_CLICK}, cards_.ThirdCard());
         UpdateWindow(panel);
         return dealt;
       },
       true},
      {"the reading after the mark went", [&] { return dealt; }, false},
      {"the table gone", [&] { return std::string(); }, true},
      {"still gone", [&] { return std::string(); }, false},
  };
  for (const Step& step : steps) EXPECT_EQ(read(step.reading()), step.repaints) << step.name;
}

// The watch reads the same table twice a second: once the card picture is
// shown, its readings paint nothing.
TEST_F(MainWindowWin32Test, WatchingAnUnchangedTableDoesNotRepaintTheDisplay) {
  settings_.AlwaysHint = false;  // with it every reading brings advice and a mark
  const HWND panel = window_->display().handle();
  window_->display().SetPictures(&cards_);
  ASSERT_TRUE(PumpUntil([&] { return CardPictureShown(CaptureClient(desktop_, window_->handle())); },
                        milliseconds(3000)));
  Pump(milliseconds(300));
  int paints = 0;
  const SUBCLASSPROC countPaints = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR counter) -> LRESULT {
    if (message == WM_PAINT) ++*reinterpret_cast<int*>(counter);
    return DefSubclassProc(hwnd, message, wParam, lParam);
  };
  ASSERT_TRUE(SetWindowSubclass(panel, countPaints, 1, reinterpret_cast<DWORD_PTR>(&paints)));
  Pump(milliseconds(1600));  // three readings or more
  EXPECT_EQ(paints, 0);
  // A changed card is painted at the next reading.
  cards_.picture.at(20, 20) ^= 0xFFFFFF;
  EXPECT_TRUE(PumpUntil([&] { return paints > 0; }, milliseconds(2000)));
  RemoveWindowSubclass(panel, countPaints, 1);
}

TEST_F(MainWindowWin32Test, StatusTextsFitTheirPaneAndLongOnesShowTheirWholeTextAsATooltip) {
  window_->timers().KillTimer(TIMER_WATCH);  // the status line stays as set here
  const WindowRect pane = window_->PaneRects()[0];
  for (const std::string& text : kStatusLineTexts) {
    window_->SetStatusText(0, text);
    Pump(milliseconds(200));
    ExpectStatusTextFits(CaptureClient(desktop_, window_->handle()), pane, text, window_->PaneTooltip(0));
  }

  // Resting the pointer on the shortened pane shows the tooltip.
  window_->SetStatusText(0, kStatusLineTexts.front());
  Pump(milliseconds(200));
  MovePointer(desktop_, window_->handle(), {(pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2});
  EXPECT_TRUE(PumpUntil(
      [&] {
        for (HWND w = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); w != nullptr;
             w = FindWindowExW(nullptr, w, TOOLTIPS_CLASSW, nullptr)) {
          if (GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId() && IsWindowVisible(w)) return true;
        }
        return false;
      },
      milliseconds(5000)));
}

TEST_F(MainWindowWin32Test, HidingToTheTrayAddsTheIconAndClosingRemovesIt) {
  auto owned = std::make_unique<RecordingTray>();
  RecordingTray& tray = *owned;
  window_->SetTrayIcon(std::move(owned));
  window_->HideToTray();
  EXPECT_FALSE(IsWindowVisible(window_->handle()));
  EXPECT_EQ(window_->DialogOwner(), nullptr);  // dialogs opened from the tray stand alone
  EXPECT_EQ(tray.added, 1);
  EXPECT_EQ(tray.removed, 0);
  window_->Close();
  EXPECT_EQ(tray.removed, 1);  // before the window goes
  EXPECT_EQ(window_->handle(), nullptr);
}

TEST_F(MainWindowWin32Test, MenuBarKeepsTheClientAreaAndCommandsReachTheHandler) {
  const HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_STRING, 32774, L"About");
  int received = 0;
  window_->SetCommandHandler([&](int id) { received = id; });
  window_->SetMainMenu(bar);
  EXPECT_EQ(window_->ClientSize(), kMainClientSize);
  SendMessageW(window_->handle(), WM_COMMAND, MAKEWPARAM(32774, 0), 0);
  EXPECT_EQ(received, 32774);
  EXPECT_EQ(window_->DialogOwner(), window_->handle());

  int minimised = 0;
  window_->SetMinimizeHandler([&] { ++minimised; });
  ShowWindow(window_->handle(), SW_MINIMIZE);
  EXPECT_TRUE(PumpUntil([&] { return minimised == 1; }, milliseconds(2000)));
}

// Opens its windows itself.
class WindowStartWin32Test : public MainWindowWin32Test {
 protected:
  void SetUp() override {}
};

TEST_F(WindowStartWin32Test, HighResolutionKeepsTheSkinAsTheClientAreaAndEnlargesTheDisplay) {
  for (const HighDpiCase& c : kHighDpiCases) {
    OpenWindow(nullptr, [&] { window_->ApplyHighDpiRule(c.dpi, c.dpi); });
    EXPECT_EQ(window_->ClientSize(), kMainClientSize) << c.dpi;
    EXPECT_EQ(ControlRect(ID_DISPLAY), c.display) << c.dpi;
    window_->Close();
    window_.reset();
    Pump(milliseconds(100));
  }
}

TEST_F(WindowStartWin32Test, TickerTakesThePlaceholderUnlessControlIsHeldAtStart) {
  StatusBarTicker ticker;
  OpenWindow(&ticker);
  EXPECT_EQ(ticker.statusControlId(), ID_TICKER_PLACEHOLDER);
  EXPECT_EQ(ticker.feedUrl(), kTickerFeedUrl);
  EXPECT_EQ(ticker.tags(), kExpectedTickerTags);
  EXPECT_EQ(ticker.textColour(), kExpectedTickerText);
  EXPECT_EQ(ticker.backColour(), kExpectedTickerBack);
  EXPECT_EQ(ControlRect(ID_TICKER_PLACEHOLDER), kTickerPlaceholder);
  EXPECT_FALSE(IsWindowVisible(Control(ID_TICKER_PLACEHOLDER)));
  // Offline: the fetch fails and no strip is laid over the placeholder.
  ASSERT_TRUE(PumpUntil([&] { return !ticker.lastError().empty(); }, milliseconds(5000)));
  EXPECT_EQ(ticker.lastError(), "Failed to download ticker file");
  EXPECT_EQ(FindWindowExW(window_->handle(), nullptr, L"MyStatusBarClass", nullptr), nullptr);
}

TEST_F(WindowStartWin32Test, ControlHeldAtStartMeansNoTicker) {
  desktop_.KeyEvent(Key::Control, true);
  Pump(milliseconds(50));
  StatusBarTicker ticker;
  OpenWindow(&ticker);
  desktop_.KeyEvent(Key::Control, false);
  EXPECT_EQ(ticker.statusControlId(), 0);
  EXPECT_EQ(ticker.PollFeed(), StatusBarTicker::FeedState::NotStarted);
  EXPECT_EQ(window_->PaneText(2), "Games: 0");  // everything else as usual
}

}  // namespace
}  // namespace karvelo
