#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "screen/window_discovery.h"

namespace karvelo {
namespace {

using Type = InputEvent::Type;

std::vector<InputEvent> CtrlZero() {
  std::vector<InputEvent> keys;
  for (auto [type, key] : {std::pair{Type::KeyDown, Key::Control}, std::pair{Type::KeyDown, Key::Digit0},
                           std::pair{Type::KeyUp, Key::Digit0}, std::pair{Type::KeyUp, Key::Control}}) {
    InputEvent e;
    e.type = type;
    e.key = key;
    keys.push_back(e);
  }
  return keys;
}

class BrowserZoom : public testing::Test {
 protected:
  WindowId AddWindow(const char* className) {
    FakeWindow w;
    w.className = className;
    w.title = "Game";
    w.rect = {0, 0, 1000, 800};
    return desktop.AddWindow(w);
  }
  // A location chooses `w`, and another one runs `laterMs` afterwards.
  void ChooseAndLocateLater(WindowDiscovery& d, WindowId w, uint32_t laterMs) {
    d.ResetBrowserZoom(w, true);
    clock.Advance(laterMs);
    d.ResetBrowserZoom(w, false);
  }
  // A browser in front, chosen, its first reset sent and its game read.
  WindowId BrowserReadAfterItsReset() {
    const WindowId browser = AddWindow("Chromium");
    desktop.SetForeground(browser);
    ChooseAndLocateLater(discovery, browser, 3000);
    discovery.NoteGameRead();
    desktop.ClearEvents();
    return browser;
  }
  // The game is lost, and a location runs when its reset is due.
  void LoseTheGameUntilDue(WindowId w) {
    discovery.RequestZoomReset();
    clock.Advance(3000);
    discovery.ResetBrowserZoom(w, false);
  }

  FakeDesktop desktop;
  ManualClock clock{5000};
  WindowDiscovery discovery{desktop, clock};
};

TEST_F(BrowserZoom, BrowserInFrontGetsCtrlZeroOnceAfterThreeSeconds) {
  const WindowId browser = AddWindow("Chromium");
  desktop.SetForeground(browser);

  discovery.ResetBrowserZoom(browser, true);
  EXPECT_TRUE(discovery.zoomResetPending());
  clock.Advance(2999);
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_TRUE(desktop.Events().empty());
  EXPECT_TRUE(discovery.zoomResetPending());

  clock.Advance(1);
  EXPECT_FALSE(discovery.PageSettling());
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_EQ(desktop.Events(), CtrlZero());
  EXPECT_FALSE(discovery.zoomResetPending());
  // The page is laid out again for a second.
  EXPECT_TRUE(discovery.PageSettling());
  clock.Advance(999);
  EXPECT_TRUE(discovery.PageSettling());
  clock.Advance(1);
  EXPECT_FALSE(discovery.PageSettling());

  clock.Advance(5000);
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_EQ(desktop.Events().size(), 4u);
}

TEST_F(BrowserZoom, NonBrowserClearsTheRequestWithoutKeys) {
  const WindowId editor = AddWindow("Gedit");
  desktop.SetForeground(editor);
  ChooseAndLocateLater(discovery, editor, 3000);
  EXPECT_FALSE(discovery.zoomResetPending());
  EXPECT_TRUE(desktop.Events().empty());
}

TEST_F(BrowserZoom, BackgroundBrowserIsBroughtForwardForTheKeysAndGivesTheFocusBack) {
  const WindowId browser = AddWindow("Firefox");
  const WindowId other = AddWindow("Gedit");
  desktop.SetForeground(other);
  const int requestsBefore = desktop.ForegroundRequests();

  // Due while another window has the focus: the browser is activated, and the
  // keys wait until the next location sees it in front.
  ChooseAndLocateLater(discovery, browser, 3000);
  EXPECT_TRUE(desktop.Events().empty());
  EXPECT_TRUE(discovery.zoomResetPending());
  EXPECT_EQ(desktop.Foreground(), browser);
  EXPECT_EQ(desktop.ForegroundRequests(), requestsBefore + 1);

  discovery.ResetBrowserZoom(browser, false);
  EXPECT_EQ(desktop.Events(), CtrlZero());
  EXPECT_FALSE(discovery.zoomResetPending());
  // The keys are queued input: the focus goes back at the next location, so
  // that they reach the browser first.
  EXPECT_EQ(desktop.Foreground(), browser);
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_EQ(desktop.Foreground(), other);
}

TEST_F(BrowserZoom, FocusMovedOnAfterTheKeysIsLeftWhereItIs) {
  const WindowId browser = AddWindow("Firefox");
  const WindowId other = AddWindow("Gedit");
  const WindowId third = AddWindow("Terminal");
  desktop.SetForeground(other);
  ChooseAndLocateLater(discovery, browser, 3000);
  discovery.ResetBrowserZoom(browser, false);
  ASSERT_EQ(desktop.Events(), CtrlZero());
  desktop.SetForeground(third);  // the user went on to another window
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_EQ(desktop.Foreground(), third);
}

TEST_F(BrowserZoom, ActivationIsAskedForOnceWhileTheManagerIsSlow) {
  const WindowId browser = AddWindow("Chromium");
  const WindowId other = AddWindow("Gedit");
  desktop.SetForeground(other);
  ChooseAndLocateLater(discovery, browser, 3000);
  // The window manager has not activated it yet.
  desktop.SetForeground(other);
  const int requests = desktop.ForegroundRequests();
  clock.Advance(500);
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_EQ(desktop.ForegroundRequests(), requests);
  EXPECT_TRUE(desktop.Events().empty());
  EXPECT_TRUE(discovery.zoomResetPending());
}

TEST_F(BrowserZoom, BackgroundNonBrowserIsNeitherActivatedNorSentKeys) {
  const WindowId editor = AddWindow("Gedit");
  const WindowId other = AddWindow("Xterm");
  desktop.SetForeground(other);
  const int requests = desktop.ForegroundRequests();
  ChooseAndLocateLater(discovery, editor, 3000);
  EXPECT_FALSE(discovery.zoomResetPending());
  EXPECT_EQ(desktop.ForegroundRequests(), requests);
  EXPECT_TRUE(desktop.Events().empty());
}

// A game that cannot be read in the chosen window asks for one reset, due
// three seconds later; a reading in between drops the request.
struct RequestCase {
  const char* name;
  bool readsBeforeDue;  // NoteGameRead between the request and its due time
  bool keys;
};

class ZoomResetRequests : public BrowserZoom, public testing::WithParamInterface<RequestCase> {};

TEST_P(ZoomResetRequests, ComeThreeSecondsAfterTheGameWasLost) {
  const WindowId browser = BrowserReadAfterItsReset();

  discovery.RequestZoomReset();
  EXPECT_TRUE(discovery.zoomResetPending());
  clock.Advance(2999);
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_TRUE(desktop.Events().empty());
  if (GetParam().readsBeforeDue) discovery.NoteGameRead();
  clock.Advance(1);
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_EQ(desktop.Events(), GetParam().keys ? CtrlZero() : std::vector<InputEvent>{});
  EXPECT_FALSE(discovery.zoomResetPending());
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomResetRequests,
                         testing::Values(RequestCase{"gameStillUnread", false, true},
                                         RequestCase{"gameReadAgain", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserZoom, OneRequestedResetUntilTheGameReadsAgain) {
  const WindowId browser = BrowserReadAfterItsReset();
  LoseTheGameUntilDue(browser);
  LoseTheGameUntilDue(browser);
  EXPECT_EQ(desktop.Events(), CtrlZero());

  discovery.NoteGameRead();
  LoseTheGameUntilDue(browser);
  EXPECT_EQ(desktop.Events().size(), 8u);
}

TEST_F(BrowserZoom, AReadingDoesNotDropTheResetOfANewWindow) {
  const WindowId browser = AddWindow("Chromium");
  desktop.SetForeground(browser);
  discovery.ResetBrowserZoom(browser, true);
  discovery.NoteGameRead();
  clock.Advance(3000);
  discovery.ResetBrowserZoom(browser, false);
  EXPECT_EQ(desktop.Events(), CtrlZero());
}

TEST_F(BrowserZoom, ChoosingAnotherWindowRestartsTheDelay) {
  const WindowId first = AddWindow("Chromium");
  const WindowId second = AddWindow("Chromium");
  desktop.SetForeground(second);
  discovery.ResetBrowserZoom(first, true);
  clock.Advance(2000);
  ChooseAndLocateLater(discovery, second, 2000);
  EXPECT_TRUE(desktop.Events().empty());
  clock.Advance(1000);
  discovery.ResetBrowserZoom(second, false);
  EXPECT_EQ(desktop.Events(), CtrlZero());
}

TEST_F(BrowserZoom, DelayIsMeasuredAcrossTheTickWrap) {
  clock.SetTick(0xFFFFFFFFu - 1000);
  const WindowId browser = AddWindow("Chromium");
  desktop.SetForeground(browser);
  ChooseAndLocateLater(discovery, browser, 3000);
  EXPECT_EQ(desktop.Events(), CtrlZero());
}

struct BrowserCase {
  const char* className;
  bool browser;
};

class X11Browsers : public BrowserZoom, public testing::WithParamInterface<BrowserCase> {};

TEST_P(X11Browsers, AreRecognisedByTheirWmClass) {
  EXPECT_EQ(discovery.IsBrowser(AddWindow(GetParam().className)), GetParam().browser);
}

INSTANTIATE_TEST_SUITE_P(Classes, X11Browsers,
                         testing::Values(BrowserCase{"Chromium", true}, BrowserCase{"Google-chrome", true},
                                         BrowserCase{"firefox", true}, BrowserCase{"Firefox", true},
                                         BrowserCase{"firefox-esr", true}, BrowserCase{"Microsoft-edge", true},
                                         BrowserCase{"Gimp", false},
                                         BrowserCase{"Chrome_WidgetWin_1", false}));

TEST_F(BrowserZoom, WindowsRulesRecogniseEdgeOnlyByItsDescendantTitle) {
  WindowDiscovery windows(desktop, clock, WindowsBrowserRules());
  const WindowId chrome = AddWindow("Chrome_WidgetWin_1");
  const WindowId frame = AddWindow("ApplicationFrameWindow");
  const WindowId edge = AddWindow("ApplicationFrameWindow");
  FakeWindow child;
  child.title = "Start page - MICROSOFT edge";
  desktop.AddChild(edge, child);
  child.title = "Photos";
  desktop.AddChild(frame, child);

  EXPECT_TRUE(windows.IsBrowser(chrome));
  EXPECT_TRUE(windows.IsBrowser(edge));
  EXPECT_FALSE(windows.IsBrowser(frame));
}

TEST_F(BrowserZoom, ApplicationFrameWithoutEdgeNeverGetsCtrlZero) {
  WindowDiscovery windows(desktop, clock, WindowsBrowserRules());
  const WindowId frame = AddWindow("ApplicationFrameWindow");
  desktop.SetForeground(frame);
  ChooseAndLocateLater(windows, frame, 3000);
  EXPECT_FALSE(windows.zoomResetPending());
  EXPECT_TRUE(desktop.Events().empty());
}

}  // namespace
}  // namespace karvelo
