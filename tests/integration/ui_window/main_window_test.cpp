// The real main window on a private X display: skin, buttons and panes as
// drawn pixels, and the button pictures following the pointer, auto-play and
// the collapsed view. Input goes through XTest, pixels come back from the
// screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/init.h>

#include "ui/wx/base_template_dlg_wx.h"
#include "app/control_ids.h"
#include "engine/engine_state.h"
#include "platform/posix/process_random.h"
#include "platform/posix/system_clock.h"
#include "settings/settings.h"
#include "ticker/status_bar_ticker.h"
#include "ui/wx/bitmap_btn_wx.h"
#include "ui/button_pictures.h"
#include "support/main_window_cases.h"
#include "support/main_window_fakes.h"
#include "ui/main_window_layout.h"
#include "window_test_support.h"

namespace karvelo {
namespace {

using std::chrono::milliseconds;
using namespace test;

class WxEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static char name[] = "ui_window_tests";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
  }
  void TearDown() override { wxEntryCleanup(); }
};
const auto* const kWx = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

WindowRect FromWx(const wxRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenWindow(nullptr); }

  void TearDown() override {
    if (window_ != nullptr) window_->Close(true);
    Pump(milliseconds(100));
  }

  // `beforeShow` runs after the initialisation, before the window is shown.
  void OpenWindow(StatusBarTicker* ticker, const std::function<void()>& beforeShow = [] {}) {
    ASSERT_TRUE(desktop_.Available());
    window_ = new CBaseTemplateDlg(MainWindowParts{.desktop = desktop_,
                                                   .clock = clock_,
                                                   .random = random_,
                                                   .game = game_,
                                                   .engine = game_,
                                                   .settings = settings_,
                                                   .ticker = ticker,
                                                   .tickerFeedUrl = kTickerFeedUrl,
                                                   .tickerDownloader = std::make_shared<Offline>()});
    window_->OnInitDialog();
    beforeShow();
    window_->Show();
    ParkPointer();
    ASSERT_TRUE(PumpUntil([&] { return window_->PaneText(0) == "Monitoring game..." && SkinShown(); },
                          milliseconds(5000)));
  }

  // The pointer rests on bare skin between the button columns.
  void ParkPointer() {
    const int rowsHidden = window_->IsExpanded() ? 0 : kFold;
    MovePointer(desktop_, window_, {kBetweenButtons.x, kBetweenButtons.y - rowsHidden});
    Pump(milliseconds(150));
  }

  void Click(CBitmapBtn& button) {
    const wxRect r = button.GetRect();
    MovePointer(desktop_, window_, {r.x + r.width / 2, r.y + r.height / 2});
    Pump(milliseconds(150));
    PressPrimary(desktop_, true);
    Pump(milliseconds(150));
    PressPrimary(desktop_, false);
    Pump(milliseconds(150));
  }

  bool SkinShown() { return SkinPainted(CaptureClient(desktop_, window_)); }

  WindowRect ControlRect(int id) { return FromWx(window_->FindWindow(id)->GetRect()); }

  // The skin and the given button pictures at the buttons' current places.
  Bitmap ExpectedClient(const std::vector<ButtonFaceCase>& faces) {
    const wxSize client = window_->GetClientSize();
    return SkinWithButtons({client.x, client.y}, window_->IsExpanded(), faces,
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
    ExpectButtonFaces(CaptureClient(desktop_, window_), faces, [&](int id) { return ControlRect(id); }, when);
  }

  void SaveForDocs(const std::string& name) { test::SaveForDocs(name, CaptureFrame(desktop_, window_)); }

  X11Desktop desktop_;
  SystemClock clock_;
  ProcessRandom random_;
  GameInReach game_;
  DealtCards cards_;
  Settings settings_;
  CBaseTemplateDlg* window_ = nullptr;
};

TEST_F(MainWindowTest, OpensWithItsSkinButtonsAndPanes) {
  EXPECT_EQ(window_->GetTitle(), "Karvelo 3.1 - Zarn version");
  EXPECT_EQ(window_->GetClientSize(), wxSize(kMainClientSize.width, kMainClientSize.height));
  for (int id : {ID_SHOW_HINT, ID_PLAY_HINT, ID_AUTOPLAY, ID_COLLAPSE}) {
    EXPECT_EQ(ControlRect(id), FixedButtonRect(id)) << id;
  }
  EXPECT_TRUE(window_->HasFlag(wxSTAY_ON_TOP));  // AlwaysOnTop by default
  EXPECT_EQ(window_->PaneText(2), "Games: 0");
  EXPECT_EQ(window_->PaneText(3), "Best: 0");
  EXPECT_EQ(window_->PaneText(4), "Tokens: 0");

  const Bitmap shot = CaptureClient(desktop_, window_);
  // Everything but the texts is skin and button pictures; the display panel
  // shows the skin under it while no picture has been read.
  EXPECT_EQ(CountDifferences(shot, ExpectedClient(kAllNormalFaces), TextPanes()), 0);
  for (const WindowRect& pane : TextPanes()) EXPECT_GT(DarkPixels(shot, pane), 10);
  SaveForDocs("assistant.png");
}

TEST_F(MainWindowTest, ButtonLightsUnderThePointerAndShowsThePress) {
  const auto showsFace = [&](ButtonFace face) { return window_->ShowHintButton().Face() == face; };
  VisitShowHint([&](Point client) { MovePointer(desktop_, window_, client); },
                [&](bool down) { PressPrimary(desktop_, down); },
                [&](ButtonFace face) { return PumpUntil([&] { return showsFace(face); }, milliseconds(2000)); },
                [&](const auto& faces, const char* when) { ExpectFaces(faces, when); });
  EXPECT_FALSE(window_->IsAutoPlayButtonAt({0, 0}));
  const wxRect autoPlay = window_->AutoPlayButton().GetScreenRect();
  EXPECT_TRUE(window_->IsAutoPlayButtonAt({autoPlay.x + 5, autoPlay.y + 5}));
}

TEST_F(MainWindowTest, AutoPlayShowsStopAndDisablesTheHintButtons) {
  Click(window_->AutoPlayButton());
  ASSERT_TRUE(window_->controller().state().autoPlayOn);
  ParkPointer();
  ExpectFaces(kAutoPlayOnFaces, "auto-play on");
  SaveForDocs("assistant-autoplay.png");

  Click(window_->AutoPlayButton());
  ASSERT_FALSE(window_->controller().state().autoPlayOn);
  ParkPointer();
  ExpectFaces(kAllNormalFaces, "auto-play off");
}

TEST_F(MainWindowTest, CollapseThenExpandReturnsEveryControlToTheSamePixels) {
  const wxRect frameBefore = window_->GetScreenRect();
  const Bitmap before = CaptureClient(desktop_, window_);

  Click(window_->CollapseButton());
  ASSERT_TRUE(PumpUntil([&] { return window_->GetClientSize().y == kMainClientSize.height - kFold; },
                        milliseconds(3000)));
  ASSERT_FALSE(window_->IsExpanded());
  ParkPointer();
  const Bitmap folded = CaptureClient(desktop_, window_);
  EXPECT_EQ(CountDifferences(folded, ExpectedClient(kCollapsedFaces), {window_->PaneRects()[0]}), 0);
  EXPECT_FALSE(window_->display().IsShown());
  EXPECT_EQ(window_->CollapseButton().GetLabel(), "Expand");
  SaveForDocs("assistant-collapsed.png");

  Click(window_->CollapseButton());
  ASSERT_TRUE(PumpUntil([&] { return window_->GetClientSize().y == kMainClientSize.height; }, milliseconds(3000)));
  ParkPointer();
  EXPECT_TRUE(window_->IsExpanded());
  EXPECT_EQ(window_->GetScreenRect(), frameBefore);
  EXPECT_EQ(CountDifferences(CaptureClient(desktop_, window_), before), 0);
}

}  // namespace
}  // namespace karvelo

namespace karvelo {
namespace {

TEST_F(MainWindowTest, DisplayShowsTheCardAreaWithABlinkingMark) {
  ASSERT_FALSE(cards_.picture.empty());
  clickPoint.Store(cards_.ThirdCard());
  game_.advice = true;
  window_->display().SetPictures(&cards_);
  const Point markCorner = kThirdCardMarkCorner;
  Bitmap shown, hidden;
  ASSERT_TRUE(PumpUntil(
      [&] {
        const Bitmap shot = CaptureClient(desktop_, window_);
        if (CardPictureShown(shot)) (MarkPixels(shot, markCorner) > 20 ? shown : hidden) = shot;
        return !shown.empty() && !hidden.empty();
      },
      milliseconds(5000)));

  // White is transparent: the mark's box corners show the card picture.
  EXPECT_EQ(shown.at(markCorner.x, markCorner.y), hidden.at(markCorner.x, markCorner.y));
  EXPECT_EQ(PanelDifferencesBelowTheCards(hidden), 0) << "below the card box the panel shows the skin under it";
  ParkPointer();
  ASSERT_TRUE(PumpUntil([&] { return MarkPixels(CaptureClient(desktop_, window_), markCorner) > 20; },
                        milliseconds(3000)));
  SaveForDocs("assistant-hint.png");
}

// The watch reads the same table twice a second: once the card picture is
// shown, its readings paint nothing.
TEST_F(MainWindowTest, WatchingAnUnchangedTableDoesNotRepaintTheDisplay) {
  settings_.AlwaysHint = false;  // with it every reading brings advice and a mark
  VelkoDisplay& display = window_->display();
  display.SetPictures(&cards_);
  ASSERT_TRUE(PumpUntil([&] { return CardPictureShown(CaptureClient(desktop_, window_)); }, milliseconds(3000)));
  Pump(milliseconds(300));
  int paints = 0;
  const auto countPaint = [&](wxPaintEvent& event) {
    ++paints;
    event.Skip();  // the panel paints
  };
  display.Bind(wxEVT_PAINT, countPaint);
  Pump(milliseconds(1600));  // three readings or more
  EXPECT_EQ(paints, 0);
  // A changed card is painted at the next reading.
  cards_.picture.at(20, 20) ^= 0xFFFFFF;
  EXPECT_TRUE(PumpUntil([&] { return paints > 0; }, milliseconds(2000)));
  display.Unbind(wxEVT_PAINT, countPaint);
}

// The trainer's four lines: a box at the panel's bottom (212 x 177 at (8, 11)),
// 4 x 11 + 1 rows high, black with white text; removed with an empty note.
TEST_F(MainWindowTest, TrainerNoteShowsInADarkBoxAtTheBottomOfTheDisplay) {
  const WindowRect box{8, 11 + 177 - 45, 8 + 212, 11 + 177};
  const auto count = [&](const Bitmap& shot, auto test) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) n += test(shot.at(x, y) & 0xFFFFFF);
    }
    return n;
  };
  const auto black = [](uint32_t rgb) { return rgb == 0; };
  const auto lit = [](uint32_t rgb) { return GreenOf(rgb) > 100; };  // text, smoothed at its edges
  window_->display().SetPictures(&cards_);
  window_->ShowTrainerNote({"You held Jh Qh Kh Ah 2c", "Best: hold Jh Qh Kh Ah, you gave up 92.77 coins",
                            "Hands 1, mistakes 1, cost 92.77", "Return 0.0% (best 1855.3%)"});
  Bitmap shot;
  ASSERT_TRUE(PumpUntil(
      [&] {
        shot = CaptureClient(desktop_, window_);
        return count(shot, black) > 212 * 45 / 2;
      },
      milliseconds(3000)));
  EXPECT_GT(count(shot, lit), 300) << "the text";
  SaveForDocs("trainer-note.png");

  window_->ShowTrainerNote({});
  EXPECT_TRUE(PumpUntil([&] { return PanelDifferencesBelowTheCards(CaptureClient(desktop_, window_)) == 0; },
                        milliseconds(3000)));
}

}  // namespace
}  // namespace karvelo

namespace karvelo {
namespace {

TEST_F(MainWindowTest, StatusTextsFitTheirPaneAndLongOnesShowTheirWholeTextAsATooltip) {
  window_->timers().KillTimer(TIMER_WATCH);  // the status line stays as set here
  const WindowRect pane = window_->PaneRects()[0];
  const wxPoint inPane((pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2);
  for (const std::string& text : kStatusLineTexts) {
    window_->SetStatusText(0, text);
    Pump(milliseconds(200));
    ExpectStatusTextFits(CaptureClient(desktop_, window_), pane, text, window_->PaneTooltipAt(inPane));
  }
}

TEST_F(MainWindowTest, HidingToTheTrayAddsTheIconAndClosingRemovesIt) {
  auto owned = std::make_unique<RecordingTray>();
  RecordingTray& tray = *owned;
  window_->SetTrayIcon(std::move(owned));
  window_->HideToTray();
  EXPECT_FALSE(window_->IsShown());
  EXPECT_EQ(tray.added, 1);
  EXPECT_EQ(tray.removed, 0);
  window_->Close();
  EXPECT_EQ(tray.removed, 1);  // before the window goes
  window_ = nullptr;
}

// Opens its windows itself.
class WindowStartTest : public MainWindowTest {
 protected:
  void SetUp() override {}
};

TEST_F(WindowStartTest, HighResolutionKeepsTheSkinAsTheClientAreaAndEnlargesTheDisplay) {
  // The frame and the menu bar lie outside the client area here: what the
  // rule's outer size makes room for on its own, the client area keeps.
  for (const HighDpiCase& c : kHighDpiCases) {
    OpenWindow(nullptr, [&] { window_->ApplyHighDpiRule(c.dpi, c.dpi); });
    Pump(milliseconds(300));
    EXPECT_EQ(window_->GetClientSize(), wxSize(kMainClientSize.width, kMainClientSize.height)) << c.dpi;
    EXPECT_EQ(FromWx(window_->display().GetRect()), c.display) << c.dpi;
    window_->Close(true);
    window_ = nullptr;
    Pump(milliseconds(100));
  }
}

TEST_F(WindowStartTest, TickerTakesThePlaceholderUnlessControlIsHeldAtStart) {
  StatusBarTicker ticker;
  OpenWindow(&ticker);
  EXPECT_EQ(ticker.statusControlId(), ID_TICKER_PLACEHOLDER);
  EXPECT_EQ(ticker.feedUrl(), kTickerFeedUrl);
  EXPECT_EQ(ticker.tags(), kExpectedTickerTags);
  EXPECT_EQ(ticker.textColour(), kExpectedTickerText);
  EXPECT_EQ(ticker.backColour(), kExpectedTickerBack);
  EXPECT_EQ(ControlRect(ID_TICKER_PLACEHOLDER), kTickerPlaceholder);
}

TEST_F(WindowStartTest, ControlHeldAtStartMeansNoTicker) {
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
