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
#include "settings/config.h"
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
    unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored)) {
      if (entry.is_directory(ignored)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(dir_, ignored);
  }

  fs::path IniPath() const { return dir_ / "app" / "Trenmor.ini"; }

  // The program's command line, run as the unprivileged user "nobody" when
  // the tests run as root, so that folder permissions hold for it.
  std::vector<std::string> Command(bool unprivileged) const {
    const std::string program = (dir_ / "app" / "karvelo").string();
    if (!unprivileged || geteuid() != 0) return {program};
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", program};
  }

  // Starts the program with these settings and waits for its window.
  void Start(const std::string& generalKeys, const std::string& otherSections = "", bool unprivileged = false) {
    std::ofstream(IniPath()) << "[GENERAL]\n" << generalKeys << kTickerOffline << otherSections;
    app_ = std::make_unique<test::ChildProcess>(Command(unprivileged), false, (dir_ / "karvelo.log").string());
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

  // What the screen shows of a window's client area.
  Bitmap CaptureClient(WindowId w) {
    const Point origin = probe_.ClientOrigin(w);
    const Size client = probe_.ClientSize(w);
    Bitmap shot;
    desktop_.CaptureScreen(origin.x, origin.y, origin.x + client.width - 1, origin.y + client.height - 1, shot);
    return shot;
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

  // The tray menu's second item after Restore: Options.
  WindowId OpenOptionsFromTheTray() {
    OpenTrayMenu();
    probe_.Key("Down");  // Restore
    probe_.Key("Down");  // Options
    probe_.Key("Return");
    return WaitForWindow(kOptionsTitle);
  }

  // A shared install: the program's folder takes no files from the program,
  // which runs as another user (Start with `unprivileged`). The user's
  // settings folder is userConfig (XDG_CONFIG_HOME). Undone by TearDown.
  void ShareTheInstall(const fs::path& userConfig) {
    fs::create_directories(userConfig);
    fs::permissions(dir_, fs::perms(0755));
    fs::permissions(userConfig, fs::perms::all);
    setenv("XDG_CONFIG_HOME", userConfig.c_str(), 1);
    fs::permissions(dir_ / "app", fs::perms(0555));
  }

  // The tray menu's last item, Exit; the program must end by itself.
  void ExitFromTheTrayAndWaitForTheEnd() {
    OpenTrayMenu();
    std::optional<WindowRect> menu;
    ASSERT_TRUE(WaitUntil([&] { return (menu = probe_.PopupMenuRect()).has_value(); }, 5s)) << "no tray menu";
    Click({(menu->left + menu->right) / 2, menu->bottom - 12});  // the last item
    ASSERT_TRUE(WaitUntil([&] { return !app_->Running(); }, 15s))
        << "the program is still running; its log:\n" << FileText(dir_ / "karvelo.log");
    EXPECT_TRUE(WIFEXITED(app_->waitStatus()));
    EXPECT_EQ(WEXITSTATUS(app_->waitStatus()), 0);
    EXPECT_EQ(probe_.TrayIconOf(kProgramClass), 0u);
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

  ExitFromTheTrayAndWaitForTheEnd();
}

TEST_F(DesktopMenus, ExitFromTheTrayMenuCancelsTheOpenOptionsAndEndsTheProgram) {
  Start("MinimizeToTray:=1\n");
  ASSERT_NO_FATAL_FAILURE(HideToTray());
  const std::string before = FileText(IniPath());
  const WindowId dialog = OpenOptionsFromTheTray();
  ASSERT_NE(dialog, 0u);
  ClickOption(dialog, kAlwaysOnTopDu);  // a change that Exit must not save

  ExitFromTheTrayAndWaitForTheEnd();
  EXPECT_FALSE(desktop_.Exists(dialog));
  EXPECT_EQ(FileText(IniPath()), before);
}

TEST_F(DesktopMenus, ExitFromTheTrayMenuClosesTheOpenAboutBoxAndEndsTheProgram) {
  Start("MinimizeToTray:=1\n");
  ChooseFromMenuBar(2, {"Down"});
  const WindowId about = WaitForWindow(kAboutTitle);
  ASSERT_NE(about, 0u);
  ASSERT_NO_FATAL_FAILURE(HideToTray());  // the About box stays open

  ExitFromTheTrayAndWaitForTheEnd();
  EXPECT_FALSE(desktop_.Exists(about));
}

TEST_F(DesktopMenus, OptionsOkWhileHiddenInTheTrayLeavesTheWindowHidden) {
  Start("MinimizeToTray:=1\nAlwaysOnTop:=1\n");
  ASSERT_NO_FATAL_FAILURE(HideToTray());
  const WindowId dialog = OpenOptionsFromTheTray();
  ASSERT_NE(dialog, 0u);
  ClickButton(dialog, kOkDu);
  ASSERT_TRUE(WaitUntilGone(dialog));
  std::this_thread::sleep_for(1s);
  EXPECT_FALSE(probe_.IsOnScreen(main_)) << "OK brought the window out of the tray";
  EXPECT_NE(probe_.TrayIconOf(kProgramClass), 0u);
}

TEST_F(DesktopMenus, TheTrayMenuOpensWithItsCornerAtThePointer) {
  Start("MinimizeToTray:=1\n");
  ASSERT_NO_FATAL_FAILURE(HideToTray());
  WindowRect icon;
  ASSERT_TRUE(desktop_.GetWindowRect(probe_.TrayIconOf(kProgramClass), icon));
  // Off the icon's centre, so that a menu placed by the icon would show it.
  const Point pointer{icon.left + 3, icon.top + 3};
  Click(pointer, MouseButton::Right);
  std::optional<WindowRect> menu;
  ASSERT_TRUE(WaitUntil([&] { return (menu = probe_.PopupMenuRect()).has_value(); })) << "no tray menu";
  // The bottom-right corner at the pointer (the menu fits above and left of
  // it), moved up just out of the panel that holds the notification area.
  EXPECT_NEAR(menu->right, pointer.x, 2) << menu->left << "," << menu->top << " " << menu->right << "," << menu->bottom;
  EXPECT_LE(menu->bottom, pointer.y + 2) << menu->left << "," << menu->top << " " << menu->right << "," << menu->bottom;
  EXPECT_GE(menu->bottom, icon.top - 12) << menu->left << "," << menu->top << " " << menu->right << ","
                                         << menu->bottom;
  probe_.Key("Escape");
}

TEST_F(DesktopMenus, TheMainWindowHasAFixedSizeAndOffersNoMaximise) {
  Start("");
  // _MOTIF_WM_HINTS: flags, functions, decorations.
  constexpr unsigned long kFunctionResize = 2, kFunctionMaximise = 16;
  constexpr unsigned long kDecorationResizeHandle = 4, kDecorationMaximise = 64;
  const std::vector<unsigned long> motif = probe_.Property(main_, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3u);
  EXPECT_EQ(motif[1] & (kFunctionResize | kFunctionMaximise), 0u) << std::hex << motif[1];
  EXPECT_EQ(motif[2] & (kDecorationResizeHandle | kDecorationMaximise), 0u) << std::hex << motif[2];
  // WM_NORMAL_HINTS: flags, (x, y, width, height), minimum, maximum.
  const std::vector<unsigned long> hints = probe_.Property(main_, "WM_NORMAL_HINTS");
  ASSERT_GE(hints.size(), 9u);
  EXPECT_EQ(hints[5], hints[7]);
  EXPECT_EQ(hints[6], hints[8]);
  for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}) {
    EXPECT_FALSE(probe_.HasAtom(main_, "_NET_WM_ALLOWED_ACTIONS", action)) << action;
  }
}

TEST_F(DesktopMenus, OutOfRangeNumbersInTheFileAreCorrectedWithoutToolkitWarnings) {
  Start("", "[AUTO-PLAY]\nPlayTime:=-1\nEditValue:=9\n[SPEED]\nPlaySpeed:=0\n");
  WindowId dialog = OpenOptions();
  ASSERT_NE(dialog, 0u);
  ClickButton(dialog, kOkDu);
  ASSERT_TRUE(WaitUntilGone(dialog));
  std::string saved = FileText(IniPath());
  EXPECT_NE(saved.find("PlayTime:=6\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("EditValue:=0\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("PlaySpeed:=4\n"), std::string::npos) << saved;

  app_.reset();
  Start("", "[AUTO-PLAY]\nPlayTime:=7\n");
  dialog = OpenOptions();
  ASSERT_NE(dialog, 0u);
  probe_.Key("Escape");
  ASSERT_TRUE(WaitUntilGone(dialog));
  app_.reset();
  const std::string log = FileText(dir_ / "karvelo.log");
  EXPECT_EQ(log.find("CRITICAL"), std::string::npos) << log;
}

TEST_F(DesktopMenus, ASharedInstallGivesItsValuesUntilTheUserSavesHisOwn) {
  const fs::path userConfig = dir_ / "config";
  ShareTheInstall(userConfig);
  Start("AlwaysOnTop:=0\n", "", true);
  EXPECT_FALSE(probe_.HasNetWmState(main_, "_NET_WM_STATE_ABOVE")) << "the shared file was not read";
  const std::string shared = FileText(IniPath());

  const WindowId dialog = OpenOptions();
  ASSERT_NE(dialog, 0u);
  ClickOption(dialog, kAlwaysHintDu);
  ClickButton(dialog, kOkDu);
  ASSERT_TRUE(WaitUntilGone(dialog));
  const std::string own = FileText(userConfig / "karvelo" / "Trenmor.ini");
  EXPECT_EQ(own, std::string("[GENERAL]\nAlwaysOnTop:=0\n") + kTickerOffline +
                     "AlwaysHint:=0\nMinimizeToTray:=0\nDisplayServer:=0\nScreenCastToken:=\n"
                     "[SPEED]\nPlaySpeed:=4\n"
                     "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=0\nBetMax:=1\nStrategy:=0\n"
                     "PayTable:=0\nCustomPayTable:=800,50,25,9,6,4,3,2,1\n"
                     "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=Trenmor.wav\n");
  EXPECT_EQ(FileText(IniPath()), shared);
}

TEST_F(DesktopMenus, OptionsThatCannotBeSavedAreReportedAndStayInForce) {
  // Neither the program's folder nor the user's settings folder takes files.
  const fs::path userConfig = dir_ / "config";
  ShareTheInstall(userConfig);
  fs::create_directories(userConfig / "karvelo");
  fs::permissions(userConfig / "karvelo", fs::perms(0555));
  Start("", "", true);
  ASSERT_TRUE(WaitUntil([&] { return probe_.HasNetWmState(main_, "_NET_WM_STATE_ABOVE"); }));

  const WindowId dialog = OpenOptions();
  ASSERT_NE(dialog, 0u);
  ClickOption(dialog, kAlwaysOnTopDu);
  ClickButton(dialog, kOkDu);
  const WindowId message = WaitForWindow(kSaveFailureTitle);
  ASSERT_NE(message, 0u) << "the failed save was not reported";
  SaveForDocs(message, "options-not-saved.png");
  probe_.Key("Return");
  ASSERT_TRUE(WaitUntilGone(message));
  ASSERT_TRUE(WaitUntilGone(dialog));
  EXPECT_TRUE(WaitUntil([&] { return !probe_.HasNetWmState(main_, "_NET_WM_STATE_ABOVE"); }))
      << "the values chosen are not in force";
  EXPECT_FALSE(fs::exists(userConfig / "karvelo" / "Trenmor.ini"));
}

TEST_F(DesktopMenus, TheTrayMenuOpensTheOptionsAndRestoresTheWindow) {
  Start("MinimizeToTray:=1\n");
  ASSERT_NO_FATAL_FAILURE(HideToTray());

  const WindowId dialog = OpenOptionsFromTheTray();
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
                       "AlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=0\nDisplayServer:=0\nScreenCastToken:=\n"
                       "[SPEED]\nPlaySpeed:=4\n"
                       "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=0\nBetMax:=1\nStrategy:=0\n"
                       "PayTable:=0\nCustomPayTable:=800,50,25,9,6,4,3,2,1\n"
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
  // The notices are read as easily as the rest: dark ink, not pale grey.
  const Bitmap shot = CaptureClient(about);
  for (const ControlTemplate& box : {kLegalNoticeBox, kTrademarkNoticeBox}) {
    const WindowRect r = DialogRectToPixels(box.x, box.y, box.width, box.height);
    int dark = 0;
    for (int y = r.top + 2; y < r.bottom - 2 && y < shot.height; ++y) {
      for (int x = r.left + 2; x < r.right - 2 && x < shot.width; ++x) {
        const uint32_t c = shot.at(x, y);
        dark += (RedOf(c) + GreenOf(c) + BlueOf(c)) / 3 < 80 ? 1 : 0;
      }
    }
    EXPECT_GT(dark, 150) << "notice " << box.id << " has pale text";
  }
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

// The main window at the desktop's text resolutions. Its client area is the
// skin, pixel for pixel, below a menu bar that grows with the font; GDK_SCALE
// doubles the 96 dpi window as a whole. The shots go to KARVELO_DOCS_DIR.
TEST_F(DesktopMenus, TheWindowFitsItsSkinAtEveryTextResolution) {
  struct Case {
    const char* name;
    const char* resources;  // the server's resource database
    int scale;              // GDK_SCALE
  };
  constexpr Size kSkin{227, 328};
  Bitmap at96;
  for (const Case& c : {Case{"96", "", 1}, Case{"120", "Xft.dpi:\t120\n", 1}, Case{"144", "Xft.dpi:\t144\n", 1},
                        Case{"scale-2", "", 2}}) {
    SCOPED_TRACE(c.name);
    probe_.SetResources(c.resources);
    if (c.scale != 1) setenv("GDK_SCALE", std::to_string(c.scale).c_str(), 1);
    Start("");
    unsetenv("GDK_SCALE");
    probe_.SetResources("");
    std::this_thread::sleep_for(1s);
    SaveForDocs(main_, std::string("assistant-dpi-") + c.name + ".png");
    const Bitmap shot = CaptureClient(main_);
    app_.reset();
    ASSERT_FALSE(shot.empty());

    // The menu bar does not widen the window, and the skin fills what is below it.
    EXPECT_EQ(shot.width, kSkin.width * c.scale);
    const int skinTop = shot.height - kSkin.height * c.scale;
    EXPECT_GT(skinTop, 0) << "no menu bar above the skin";
    int black = 0;
    for (int y = std::max(skinTop, 0); y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const bool edge = x >= shot.width - 3 * c.scale || y >= shot.height - 3 * c.scale;
        const uint32_t p = shot.at(x, y);
        black += edge && RedOf(p) < 24 && GreenOf(p) < 24 && BlueOf(p) < 24 ? 1 : 0;
      }
    }
    EXPECT_EQ(black, 0) << "a black band along the right or bottom edge";

    if (c.scale == 1 && std::string(c.name) == "96") {
      at96 = Bitmap(kSkin.width, kSkin.height);
      for (int y = 0; y < kSkin.height; ++y) {
        for (int x = 0; x < kSkin.width; ++x) at96.at(x, y) = shot.at(x, skinTop + y);
      }
    }
    if (c.scale == 2 && !at96.empty()) {
      // Every other pixel of the doubled window is the 96 dpi window's pixel,
      // but for the text panes, drawn with a font of their own.
      int differing = 0;
      for (int y = 0; y < kSkin.height; ++y) {
        for (int x = 0; x < kSkin.width; ++x) {
          if (y >= 185 && y < 226) continue;   // statistics text
          if (y >= 300) continue;              // status line, clock and ticker
          const uint32_t a = at96.at(x, y);
          const uint32_t b = shot.at(2 * x, skinTop + 2 * y);
          const int d = std::max({std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)),
                                  std::abs(BlueOf(a) - BlueOf(b))});
          differing += d > 48 ? 1 : 0;
        }
      }
      EXPECT_LT(differing, kSkin.width * kSkin.height / 100) << "the doubled window is not the 96 dpi one";
    }
  }
}

}  // namespace
}  // namespace karvelo
