// The menus and the tray icon on the real Win32 main window under Wine: the
// menu bar and where its commands go, and what a user meets when the window
// hides in the notification area. Options closed with OK leaves it hidden
// there; Exit from the tray menu while the options dialog is open closes the
// dialog as cancelled and ends the window.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window_parts.h"
#include "app/menu_commands.h"
#include "dialog_driver.h"
#include "platform/fake/recording_shell.h"
#include "platform/posix/process_random.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_desktop.h"
#include "settings/options_layout.h"
#include "settings/paths.h"
#include "settings/settings_location.h"
#include "support/main_window_fakes.h"
#include "ui/win32/base_template_dlg_win32.h"
#include "ui/win32/main_window_commands_win32.h"

namespace karvelo {
namespace {

using test::ClickAt;
using test::PressKey;
using test::PumpUntil;

// The window reads and writes the settings file beside this test program:
// each case starts it afresh, with MinimizeToTray on, and removes it.
std::filesystem::path SettingsFile() { return std::filesystem::path(GetModuleDirectory()) / kSettingsFileName; }

class WindowCommands : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(SettingsFile()) << "[GENERAL]\nMinimizeToTray:=1\n";
    window_ = std::make_unique<CBaseTemplateDlg>(MainWindowParts{.desktop = desktop_,
                                                                 .clock = clock_,
                                                                 .random = random_,
                                                                 .game = game_,
                                                                 .engine = game_,
                                                                 .settings = settings_});
    ASSERT_NE(window_->handle(), nullptr);
    main_ = window_->handle();
    commands_ = std::make_unique<MainWindowCommands>(*window_, settings_, CommandServices{.shell = shell_});
    commands_->Install();
    window_->OnInitDialog();
    window_->Show();
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main_) != FALSE; }));
  }

  void TearDown() override {
    if (IsWindow(main_)) window_->Close();
    PumpUntil([&] { return !IsWindow(main_); });
    std::error_code ignored;
    std::filesystem::remove(SettingsFile(), ignored);
  }

  // Minimised with MinimizeToTray set: hidden, the icon shown.
  void HideToTray() {
    ShowWindow(main_, SW_MINIMIZE);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(main_); })) << "the window did not hide";
  }

  // Runs `script` on the tray icon's window from a second thread while this
  // thread handles the windows' messages, until the script has ended and
  // `until` holds. The icon's window; null when there was none.
  HWND DriveTrayIcon(const std::function<void(HWND icon)>& script, const std::function<bool()>& until) {
    std::atomic<bool> done{false};
    HWND icon = nullptr;
    {
      test::Driver driver([&] {
        icon = test::FindTrayIconWindow();
        if (icon != nullptr) script(icon);
        done = true;
      });
      PumpUntil([&] { return done.load() && until(); });
    }
    return icon;
  }

  // Right click on the tray icon, then the keys that choose an item.
  static void ChooseFromTrayMenu(HWND icon, std::initializer_list<WORD> keys) {
    ClickAt(test::CentreOf(icon), true);
    if (test::WaitForWindow(nullptr, L"#32768") == nullptr) ADD_FAILURE() << "no tray menu";
    for (WORD key : keys) PressKey(key);
  }

  Win32Desktop desktop_;
  Win32Clock clock_;
  ProcessRandom random_;
  test::GameInReach game_;
  Settings settings_;
  RecordingShell shell_;
  std::unique_ptr<CBaseTemplateDlg> window_;
  std::unique_ptr<MainWindowCommands> commands_;
  HWND main_ = nullptr;
};

std::wstring MenuText(HMENU menu, UINT position) {
  wchar_t text[64]{};
  GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
  return text;
}

// Options > Session report: the page is written (to the temporary folder when
// the window has no session folder) and handed to the shell as a file.
TEST_F(WindowCommands, SessionReportIsWrittenAndOpenedThroughTheShell) {
  const HMENU options = GetSubMenu(GetMenu(main_), 0);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(MenuText(options, 1), L"Session report");
  EXPECT_EQ(GetMenuItemID(options, 1), static_cast<UINT>(ID_SESSION_REPORT));

  PostMessageW(main_, WM_COMMAND, MAKEWPARAM(ID_SESSION_REPORT, 0), 0);
  PumpUntil([&] { return !shell_.opened.empty(); });
  ASSERT_EQ(shell_.opened.size(), 1u);
  const std::filesystem::path page(shell_.opened[0]);
  EXPECT_EQ(page.filename(), "session-report.html");
  std::ifstream in(page);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<h1>Karvelo session report</h1>"), std::string::npos);
  EXPECT_NE(text.find("<tr><th>Hands played</th><td>0</td></tr>"), std::string::npos);
}

TEST_F(WindowCommands, TheMenuBarCarriesItsMenusAndItsCommandsReachTheirTargets) {
  const HMENU bar = GetMenu(main_);
  ASSERT_NE(bar, nullptr) << "no menu bar";
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(MenuText(bar, 0), L"Options");
  EXPECT_EQ(MenuText(bar, 1), L"Rooms");
  EXPECT_EQ(MenuText(bar, 2), L"Help");
  const HMENU rooms = GetSubMenu(bar, 1);
  ASSERT_EQ(GetMenuItemCount(rooms), 6);
  EXPECT_EQ(GetMenuItemID(rooms, 5), static_cast<UINT>(ID_ROOM_50_PLUS));

  // As the menu sends them: a room page goes to the shell, About opens its box.
  PostMessageW(main_, WM_COMMAND, MAKEWPARAM(ID_ROOM_50_PLUS, 0), 0);
  PumpUntil([&] { return !shell_.opened.empty(); });
  EXPECT_EQ(shell_.opened, std::vector<std::string>{"http://127.0.0.1:8765/games/jacks?tab=50"});

  std::atomic<HWND> about{nullptr};
  test::Driver driver([&] {
    about = test::WaitForWindow(L"About Karvelo");
    if (about != nullptr) test::CloseLeftOpen(about);
  });
  PostMessageW(main_, WM_COMMAND, MAKEWPARAM(ID_APP_ABOUT, 0), 0);
  PumpUntil([&] { return about != nullptr && !IsWindow(about); });
  EXPECT_NE(about.load(), nullptr) << "About Karvelo opened no box";
}

TEST_F(WindowCommands, OptionsClosedWithOkLeaveTheWindowHiddenInTheTray) {
  ASSERT_NO_FATAL_FAILURE(HideToTray());
  const HWND icon = DriveTrayIcon(
      [](HWND icon) {
        ChooseFromTrayMenu(icon, {VK_DOWN, VK_DOWN, VK_RETURN});  // Restore, Options
        const HWND dialog = test::WaitForWindow(L"Program options");
        if (dialog == nullptr) {
          ADD_FAILURE() << "Options from the tray menu opened no dialog";
          return;
        }
        ClickAt(test::ControlCentre(dialog, IDOK));
        test::WaitUntil([&] { return !IsWindow(dialog); });
      },
      [] { return true; });
  ASSERT_NE(icon, nullptr) << "no tray icon";

  const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  PumpUntil([&] { return std::chrono::steady_clock::now() >= settled; });  // whatever follows the dialog's end
  EXPECT_FALSE(IsWindowVisible(main_)) << "the window came out of the tray";
  EXPECT_TRUE(IsWindow(icon) && IsWindowVisible(icon)) << "the tray icon went";
}

TEST_F(WindowCommands, ExitFromTheTrayMenuWhileOptionsAreOpenClosesBoth) {
  ASSERT_NO_FATAL_FAILURE(HideToTray());
  HWND dialog = nullptr;
  const HWND icon = DriveTrayIcon(
      [&](HWND icon) {
        ChooseFromTrayMenu(icon, {VK_DOWN, VK_DOWN, VK_RETURN});  // Options
        dialog = test::WaitForWindow(L"Program options");
        if (dialog != nullptr) ChooseFromTrayMenu(icon, {VK_UP, VK_RETURN});  // Exit
      },
      [&] { return !IsWindow(main_); });

  ASSERT_NE(dialog, nullptr) << "Options from the tray menu opened no dialog";
  EXPECT_FALSE(IsWindow(dialog)) << "the options dialog is still open";
  EXPECT_FALSE(IsWindow(main_)) << "Exit did not close the main window";
  EXPECT_FALSE(IsWindow(icon) && IsWindowVisible(icon)) << "the tray icon stayed";
}

TEST_F(WindowCommands, ADoubleClickOnTheIconRestoresTheWindowAndRemovesTheIcon) {
  ASSERT_NO_FATAL_FAILURE(HideToTray());
  const HWND icon = DriveTrayIcon([](HWND icon) { test::DoubleClickAt(test::CentreOf(icon)); },
                                  [&] { return IsWindowVisible(main_) != FALSE; });

  ASSERT_NE(icon, nullptr) << "no tray icon";
  EXPECT_TRUE(IsWindowVisible(main_));
  EXPECT_FALSE(IsIconic(main_)) << "shown, but still minimised";
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(icon) || !IsWindowVisible(icon); })) << "the icon stayed";
}

}  // namespace
}  // namespace karvelo
