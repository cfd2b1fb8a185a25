// The karvelo program itself on a private X display with openbox and a tint2
// notification area: its menus, the options dialog, the About box, the
// report window and the tray icon, driven with real (XTest) clicks and keys.
// Each case runs a fresh copy of the program in a directory of its own, so
// its settings file is the test's; a stand-in xdg-open on the PATH records
// what the program asks the desktop to open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/about_layout.h"
#include "platform/x11/x11_desktop.h"
#include "screen/png_io.h"
#include "settings/options_layout.h"
#include "support/child_process.h"
#include "support/file_text.h"
#include "support/practice_page.h"
#include "ui/dialog_units.h"
#include "x11_probe.h"

namespace karvelo {
namespace {

using test::FileText;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::WaitUntil;
using test::WindowTitled;

constexpr const char* kMainTitle = "Karvelo 3.1 - Zarn version";
constexpr const char* kProgramClass = "Karvelo";
constexpr const char* kTickerOffline = "TickerUrl:=https://127.0.0.1:9/tickertext/ticker.txt\n";
// The menu bar's first title, "Options", in the main window's client area.
constexpr Point kOptionsMenuTitle{20, 12};
// Time for a menu or a window to come up before keys go to it.
constexpr auto kSettle = 500ms;

class DesktopMenus : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop_.Available());
    ASSERT_TRUE(probe_.Connected());
    ASSERT_TRUE(WaitUntil([&] { return probe_.TrayHostRunning(); }, 10s)) << "no notification area";

    char pattern[] = "/tmp/karvelo-menus-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "app");
    fs::create_directories(dir_ / "bin");
    fs::copy_file(KARVELO_APP, dir_ / "app" / "karvelo");
    const fs::path opener = dir_ / "bin" / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" << (dir_ / "opened").string() << "\"\n";
    chmod(opener.c_str(), 0755);

    savedPath_ = std::getenv("PATH");
    setenv("PATH", ((dir_ / "bin").string() + ":" + savedPath_).c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
  }

  void TearDown() override {
    app_.reset();
    setenv("PATH", savedPath_.c_str(), 1);
    unsetenv("XDG_CACHE_HOME");
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path IniPath() const { return dir_ / "app" / "Trenmor.ini"; }

  // Starts the program with these settings and waits for its window.
  void Start(const std::string& generalKeys, const std::string& otherSections = "") {
    std::ofstream(IniPath()) << "[GENERAL]\n" << generalKeys << kTickerOffline << otherSections;
    app_ = std::make_unique<test::ChildProcess>(std::vector<std::string>{(dir_ / "app" / "karvelo").string()},
                                                false, (dir_ / "karvelo.log").string());
    ASSERT_TRUE(app_->started());
    ASSERT_TRUE(WaitUntil([&] {
      main_ = WindowTitled(desktop_, kMainTitle);
      return main_ != 0 && probe_.IsOnScreen(main_);
    })) << "the main window did not open";
    std::this_thread::sleep_for(kSettle);
  }

  void Click(Point screen, MouseButton button = MouseButton::Left) {
    desktop_.MoveMouse(screen);
    std::this_thread::sleep_for(50ms);
    desktop_.Button(button, true);
    desktop_.Button(button, false);
  }

  void DoubleClick(Point screen) {
    Click(screen);
    std::this_thread::sleep_for(80ms);
    Click(screen);
  }

  void ClickInWindow(WindowId w, Point client) {
    const Point origin = probe_.ClientOrigin(w);
    Click({origin.x + client.x, origin.y + client.y});
  }

  // Opens the menu bar's menu `rightOf` titles after "Options", then presses
  // the keys that choose an item (Down: first item, Up: last).
  void ChooseFromMenuBar(int rightOf, const std::vector<const char*>& keys) {
    ClickInWindow(main_, kOptionsMenuTitle);
    std::this_thread::sleep_for(kSettle);
    for (int i = 0; i < rightOf; ++i) probe_.Key("Right");
    for (const char* key : keys) probe_.Key(key);
    probe_.Key("Return");
  }

  WindowId WaitForWindow(const std::string& title) {
    WindowId w = 0;
    WaitUntil([&] {
      w = WindowTitled(desktop_, title);
      return w != 0 && probe_.IsOnScreen(w);
    });
    if (w != 0) std::this_thread::sleep_for(kSettle);
    return w;
  }

  bool WaitUntilGone(WindowId w) {
    return WaitUntil([&] { return !desktop_.Exists(w) || !probe_.IsOnScreen(w); });
  }

  // The options dialog's control at its template rectangle: a point inside
  // it, 20 pixels from its left edge (a check box's box or its text).
  void ClickOption(WindowId dialog, const DialogUnitRect& du) {
    const WindowRect r = OptionsRectToPixels(du);
    ClickInWindow(dialog, {r.left + 20, (r.top + r.bottom) / 2});
  }

  void ClickButton(WindowId dialog, const DialogUnitRect& du) {
    const WindowRect r = OptionsRectToPixels(du);
    ClickInWindow(dialog, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }

  WindowId OpenOptions() {
    ChooseFromMenuBar(0, {"Down"});
    return WaitForWindow(kOptionsTitle);
  }

  bool Opened(const std::string& target) {
    return WaitUntil([&] { return FileText(dir_ / "opened").find(target + "\n") != std::string::npos; }, 10s);
  }

  // With KARVELO_DOCS_DIR set, the window with its frame goes there as a PNG.
  void SaveForDocs(WindowId w, const std::string& name) {
    const char* docs = std::getenv("KARVELO_DOCS_DIR");
    if (docs == nullptr) return;
    WindowRect frame;
    ASSERT_TRUE(desktop_.GetWindowRect(w, frame));
    Bitmap shot;
    ASSERT_TRUE(desktop_.CaptureScreen(frame.left, frame.top, frame.right - 1, frame.bottom - 1, shot));
    ASSERT_TRUE(WritePngFile(std::string(docs) + "/" + name, shot));
  }

  // Minimises the main window to the tray and waits for its icon.
  void HideToTray() {
    probe_.Minimise(main_);
    ASSERT_TRUE(WaitUntil([&] { return probe_.TrayIconOf(kProgramClass) != 0; }));
    std::this_thread::sleep_for(kSettle);
  }

  void OpenTrayMenu() {
    Click(probe_.Centre(probe_.TrayIconOf(kProgramClass)), MouseButton::Right);
    std::this_thread::sleep_for(kSettle);
  }

  X11Desktop desktop_;
  test::X11Probe probe_;
  fs::path dir_;
  std::string savedPath_;
  std::unique_ptr<test::ChildProcess> app_;
  WindowId main_ = 0;
};

TEST_F(DesktopMenus, MinimiseHidesToTheTrayAndADoubleClickOnTheIconRestores) {
  Start("MinimizeToTray:=1\n");
  EXPECT_EQ(probe_.TrayIconOf(kProgramClass), 0u);

  probe_.Minimise(main_);
  ASSERT_TRUE(WaitUntil([&] { return !probe_.IsOnScreen(main_) && probe_.TrayIconOf(kProgramClass) != 0; }))
      << "the window did not go to the tray";
  EXPECT_FALSE(probe_.IsOnScreen(main_));

  std::this_thread::sleep_for(kSettle);
  DoubleClick(probe_.Centre(probe_.TrayIconOf(kProgramClass)));
  EXPECT_TRUE(WaitUntil([&] { return probe_.IsOnScreen(main_) && probe_.TrayIconOf(kProgramClass) == 0; }))
      << "a double click on the icon did not bring the window back";
  EXPECT_FALSE(probe_.HasNetWmState(main_, "_NET_WM_STATE_HIDDEN"));
}

TEST_F(DesktopMenus, WithoutMinimizeToTrayAMinimiseIsOrdinary) {
  Start("MinimizeToTray:=0\n");
  probe_.Minimise(main_);
  ASSERT_TRUE(WaitUntil([&] { return probe_.HasNetWmState(main_, "_NET_WM_STATE_HIDDEN"); }));
  std::this_thread::sleep_for(1s);  // well past the tray's 100 ms
  EXPECT_EQ(probe_.TrayIconOf(kProgramClass), 0u);
  EXPECT_TRUE(desktop_.Exists(main_));
}

TEST_F(DesktopMenus, ExitFromTheTrayMenuRemovesTheIconAndEndsTheProgram) {
  Start("MinimizeToTray:=1\n");
  ASSERT_NO_FATAL_FAILURE(HideToTray());

  OpenTrayMenu();
  probe_.Key("Up");  // the menu's last item: Exit
  probe_.Key("Return");

  ASSERT_TRUE(WaitUntil([&] { return !app_->Running(); }, 15s)) << "the program is still running";
  EXPECT_TRUE(WIFEXITED(app_->waitStatus()));
  EXPECT_EQ(WEXITSTATUS(app_->waitStatus()), 0);
  EXPECT_EQ(probe_.TrayIconOf(kProgramClass), 0u);
}

TEST_F(DesktopMenus, TheTrayMenuOpensTheOptionsAndRestoresTheWindow) {
  Start("MinimizeToTray:=1\n");
  ASSERT_NO_FATAL_FAILURE(HideToTray());

  OpenTrayMenu();
  probe_.Key("Down");  // Restore
  probe_.Key("Down");  // Options
  probe_.Key("Return");
  const WindowId dialog = WaitForWindow(kOptionsTitle);
  ASSERT_NE(dialog, 0u) << "Options from the tray menu opened no dialog";
  probe_.Key("Escape");
  ASSERT_TRUE(WaitUntilGone(dialog));
  EXPECT_FALSE(probe_.IsOnScreen(main_));

  OpenTrayMenu();
  probe_.Key("Down");  // Restore
  probe_.Key("Return");
  EXPECT_TRUE(WaitUntil([&] { return probe_.IsOnScreen(main_) && probe_.TrayIconOf(kProgramClass) == 0; }))
      << "Restore did not bring the window back";
}

TEST_F(DesktopMenus, OptionsChangedWithClicksAreSavedAndTheWindowsTopmostStateFollows) {
  Start("");
  ASSERT_TRUE(WaitUntil([&] { return probe_.HasNetWmState(main_, "_NET_WM_STATE_ABOVE"); }))
      << "AlwaysOnTop is on by default";

  WindowId dialog = OpenOptions();
  ASSERT_NE(dialog, 0u) << "the options dialog did not open from the menu";
  SaveForDocs(dialog, "options.png");
  ClickOption(dialog, kAlwaysOnTopDu);
  ClickButton(dialog, kOkDu);
  ASSERT_TRUE(WaitUntilGone(dialog));

  const std::string saved = FileText(IniPath());
  EXPECT_EQ(saved, std::string("[GENERAL]\n") + kTickerOffline +
                       "AlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=0\n"
                       "[SPEED]\nPlaySpeed:=4\n"
                       "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=0\nBetMax:=1\nStrategy:=0\n"
                       "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=Trenmor.wav\n");
  EXPECT_TRUE(WaitUntil([&] { return !probe_.HasNetWmState(main_, "_NET_WM_STATE_ABOVE"); }))
      << "the window is still topmost";

  // Default, then Cancel: nothing written, nothing changed.
  dialog = OpenOptions();
  ASSERT_NE(dialog, 0u);
  ClickButton(dialog, kDefaultDu);
  ClickButton(dialog, kCancelDu);
  ASSERT_TRUE(WaitUntilGone(dialog));
  EXPECT_EQ(FileText(IniPath()), saved);
  std::this_thread::sleep_for(kSettle);
  EXPECT_FALSE(probe_.HasNetWmState(main_, "_NET_WM_STATE_ABOVE"));

  // Default, then OK: the defaults are written and the window is topmost again.
  dialog = OpenOptions();
  ASSERT_NE(dialog, 0u);
  ClickButton(dialog, kDefaultDu);
  ClickButton(dialog, kOkDu);
  ASSERT_TRUE(WaitUntilGone(dialog));
  EXPECT_NE(FileText(IniPath()).find("AlwaysOnTop:=1\n"), std::string::npos);
  EXPECT_TRUE(WaitUntil([&] { return probe_.HasNetWmState(main_, "_NET_WM_STATE_ABOVE"); }));
}

TEST_F(DesktopMenus, UntickingAlwaysPlayAgainByClickSavesNeverStop) {
  // A time limit was chosen before: the list shows "2 hour".
  Start("", "[AUTO-PLAY]\nPlayTime:=1\n");
  const WindowId dialog = OpenOptions();
  ASSERT_NE(dialog, 0u);
  ClickOption(dialog, kAlwaysPlayAgainDu);
  ClickButton(dialog, kOkDu);
  ASSERT_TRUE(WaitUntilGone(dialog));
  const std::string saved = FileText(IniPath());
  EXPECT_NE(saved.find("AlwaysPlayAgain:=0\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("PlayTime:=6\n"), std::string::npos) << saved;
}

TEST_F(DesktopMenus, BrowsingForASoundFillsItsFullPathAndOkSavesIt) {
  Start("");
  const fs::path sound = dir_ / "sounds" / "chime.wav";
  fs::create_directories(sound.parent_path());
  std::ofstream(sound) << "RIFF";
  const WindowId dialog = OpenOptions();
  ASSERT_NE(dialog, 0u);
  ClickOption(dialog, kPlaySoundDu);  // enables the sound file box and its buttons
  ClickButton(dialog, kBrowseSoundDu);
  const WindowId chooser = WaitForWindow(kChooseSoundTitle);
  ASSERT_NE(chooser, 0u) << "no file dialog";
  probe_.Type(sound.string());
  std::this_thread::sleep_for(kSettle);
  probe_.Key("Return");
  ASSERT_TRUE(WaitUntilGone(chooser));
  std::this_thread::sleep_for(kSettle);
  ClickButton(dialog, kOkDu);
  ASSERT_TRUE(WaitUntilGone(dialog));

  const std::string saved = FileText(IniPath());
  EXPECT_NE(saved.find("PlaySoundOnStart2:=1\nSoundFile:=" + sound.string() + "\n"), std::string::npos) << saved;
}

TEST_F(DesktopMenus, AboutBoxOpensFromHelpAndItsWebsiteLinkOpensTheSite) {
  Start("");
  ChooseFromMenuBar(2, {"Down"});
  const WindowId about = WaitForWindow(kAboutTitle);
  ASSERT_NE(about, 0u) << "no About box";
  SaveForDocs(about, "about.png");

  const WindowRect link =
      DialogRectToPixels(kWebsiteLink.x, kWebsiteLink.y, kWebsiteLink.width, kWebsiteLink.height);
  ClickInWindow(about, {(link.left + link.right) / 2, (link.top + link.bottom) / 2});
  EXPECT_TRUE(Opened("https://www.karvelo.net"));
  const WindowRect contact =
      DialogRectToPixels(kContactLink.x, kContactLink.y, kContactLink.width, kContactLink.height);
  ClickInWindow(about, {(contact.left + contact.right) / 2, (contact.top + contact.bottom) / 2});
  EXPECT_TRUE(Opened("https://www.karvelo.net/contact-support.php"));
  probe_.Key("Escape");
  EXPECT_TRUE(WaitUntilGone(about));
}

TEST_F(DesktopMenus, RoomsAndInstructionsGoToTheDesktopsOpener) {
  Start("");
  ChooseFromMenuBar(1, {"Up"});  // Rooms, its last item "50+"
  EXPECT_TRUE(Opened("http://127.0.0.1:8765/games/jacks?tab=50"));

  ChooseFromMenuBar(2, {"Down", "Down", "Down"});  // Help: About, Website, Instructions
  const fs::path page = dir_ / "cache" / "karvelo" / "help" / "index.html";
  EXPECT_TRUE(Opened(page.string()));
  EXPECT_NE(FileText(page).find("Karvelo instructions"), std::string::npos);
}

TEST_F(DesktopMenus, TheRoomPagesPathOnTheLocalHostSiteShowsThePracticeTable) {
  test::PracticeServer server(dir_ / "hands.jsonl");
  ASSERT_TRUE(server.started());
  std::string url = server.PageUrl("");
  url.replace(url.rfind("/index.html"), std::string::npos, "/games/jacks?tab=50");
  const auto chromium = test::StartChromium(url, dir_ / "profile", {30, 20}, {820, 640});
  EXPECT_TRUE(WaitUntil([&] { return WindowTitled(desktop_, "Practice Table - hand 0 - tokens 1000") != 0; }, 60s))
      << url << " did not show the practice table";
}

TEST_F(DesktopMenus, TheBugReportWindowIsTheOneTheWatchPausesForAndSavesTheReport) {
  Start("");
  ChooseFromMenuBar(2, {"Up"});  // Help, its last item "Submit a bug report"
  const WindowId report = WaitForWindow("Send Bug Report");
  ASSERT_NE(report, 0u);
  EXPECT_EQ(desktop_.ClassName(report), "libBRDlg");

  probe_.Key("Return");  // "Save report..." is the default button
  const WindowId chooser = WaitForWindow("Save bug report");
  ASSERT_NE(chooser, 0u) << "no file dialog";
  // The name box starts with "karvelo-report" selected before its ".txt":
  // typing replaces the selection and keeps the extension.
  const fs::path saved = dir_ / "report.txt";
  probe_.Type((dir_ / "report").string());
  std::this_thread::sleep_for(kSettle);
  probe_.Key("Return");
  ASSERT_TRUE(WaitUntilGone(chooser));
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(saved); }, 10s));
  const std::string text = FileText(saved);
  EXPECT_EQ(text.rfind("[REPORT]\nProgram:=Karvelo 3.1 - Zarn version\nSource:=hlpmenu\n[READING]\n", 0), 0u) << text;
  EXPECT_NE(text.find("[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=Trenmor.wav\n"), std::string::npos) << text;

  probe_.Key("Escape");
  EXPECT_TRUE(WaitUntilGone(report));
}

}  // namespace
}  // namespace karvelo
