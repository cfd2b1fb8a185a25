// The Windows edition's dialogs, menus and tray icon, opened for real under
// Wine and driven with real clicks and keys (SendInput) from a second thread
// while the test's thread runs their modal loop: the options dialog saves
// what was clicked and Cancel nothing, the bet list takes no typing, the
// About box's links go to the shell, the report window is the one the watch
// pauses for, and the tray icon's menu opens at the pointer and sends its
// commands to its window. With KARVELO_DOCS_DIR set they leave screenshots
// for the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/about_layout.h"
#include "app/menu_commands.h"
#include "dialog_driver.h"
#include "platform/fake/recording_shell.h"
#include "platform/fake/recording_sound.h"
#include "settings/options_layout.h"
#include "settings/pay_table_choice.h"
#include "settings/settings_store.h"
#include "support/file_text.h"
#include "ui/win32/about_dlg_win32.h"
#include "ui/win32/bug_report_dlg_win32.h"
#include "ui/win32/gdi_win32.h"
#include "ui/win32/program_options_win32.h"
#include "ui/win32/tray_icon_win32.h"

#include <commctrl.h>  // after windows.h

namespace karvelo {
namespace {

namespace fs = std::filesystem;
using test::ClickAt;
using test::ControlCentre;
using test::Driver;
using test::PressKey;
using test::WaitForWindow;
using test::WaitUntil;

RECT WindowRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

class Win32Dialogs : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("karvelo-dialogs-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount()));
    fs::create_directories(dir_);
    playIcon_ = IconFromPicture(133);
    browseIcon_ = IconFromPicture(134);
  }
  void TearDown() override {
    for (HICON icon : {playIcon_, browseIcon_}) {
      if (icon != nullptr) DestroyIcon(icon);
    }
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path Ini() const { return dir_ / "Trenmor.ini"; }

  // The options dialog on the settings file `ini`, the record loaded from it.
  INT_PTR RunOptions(const fs::path& ini, const std::function<void(HWND dialog)>& script) {
    CProgramOptions options(record_, CConfig(ini.string()), &sound_, playIcon_, browseIcon_);
    Driver driver([&] {
      const HWND dialog = WaitForWindow(L"Program options");
      if (dialog != nullptr) {
        script(dialog);
      } else {
        ADD_FAILURE() << "the options dialog did not open";
      }
      test::CloseLeftOpen(dialog);
    });
    return options.Run(nullptr);
  }

  fs::path dir_;
  Settings record_;
  RecordingSound sound_;
  HICON playIcon_ = nullptr;
  HICON browseIcon_ = nullptr;
};

// Another dialog of the thread that runs `dialog` (a message box over it).
HWND FindOtherDialog(HWND dialog) {
  struct Search {
    HWND dialog;
    HWND found = nullptr;
  } search{dialog};
  WaitUntil([&] {
    EnumThreadWindows(
        GetWindowThreadProcessId(dialog, nullptr),
        [](HWND w, LPARAM p) {
          auto* s = reinterpret_cast<Search*>(p);
          wchar_t name[16]{};
          GetClassNameW(w, name, 16);
          if (w != s->dialog && std::wstring(name) == L"#32770" && IsWindowVisible(w)) s->found = w;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  });
  if (search.found != nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return search.found;
}

// The options dialog's control under the pointer, clicked.
void Click(HWND dialog, int id) { ClickAt(ControlCentre(dialog, id)); }

// A check box clicked until its state changed (a busy machine can lose a click).
void Toggle(HWND dialog, int id) {
  const UINT before = IsDlgButtonChecked(dialog, id);
  for (int attempt = 0; attempt < 3 && IsDlgButtonChecked(dialog, id) == before; ++attempt) {
    Click(dialog, id);
    WaitUntil([&] { return IsDlgButtonChecked(dialog, id) != before; });
  }
}

std::wstring TextOf(HWND control) {
  wchar_t text[256]{};
  GetWindowTextW(control, text, 256);
  return text;
}

int ListSelection(HWND list) { return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)); }

TEST_F(Win32Dialogs, OptionsOkSavesWhatWasClickedOnceAndPutsItInForce) {
  std::ofstream(Ini(), std::ios::binary) << "[GENERAL]\r\n; kept as it is\r\nHostSite:=http://h.test\r\n";
  LoadSettings(record_, CConfig(Ini().string()));
  test::FileWriteCounter writes(dir_.wstring(), L"Trenmor.ini");

  const INT_PTR result = RunOptions(Ini(), [&](HWND dialog) {
    test::SaveForDocs(WindowRectOf(dialog), "windows-options.png");
    const auto checked = [&](int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; };
    Toggle(dialog, IDC_ALWAYS_ON_TOP);  // on by default: now off
    Toggle(dialog, IDC_EXPERT_HOLDS);
    Toggle(dialog, IDC_PLAY_SOUND);     // enables the sound file box
    EXPECT_TRUE(!checked(IDC_ALWAYS_ON_TOP) && checked(IDC_EXPERT_HOLDS) && checked(IDC_PLAY_SOUND));
    const HWND file = GetDlgItem(dialog, IDC_SOUND_FILE);
    ASSERT_TRUE(test::ClickToFocus(file));
    PressKey(VK_END);
    for (int i = 0; i < 11; ++i) PressKey(VK_BACK);  // "Trenmor.wav"
    test::TypeText(L"chime.wav");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(file) == L"chime.wav"; })) << "typing went astray";
    Click(dialog, IDC_TEST_SOUND);
    const HWND bet = GetDlgItem(dialog, IDC_BET);
    ASSERT_TRUE(test::ClickToFocus(bet));  // the list drops down
    test::PressKeyUntil(VK_END, [&] { return TextOf(bet) == L"Random" || ListSelection(bet) == 6; });
    test::PressKeyUntil(VK_RETURN, [&] { return SendMessageW(bet, CB_GETDROPPEDSTATE, 0, 0) == 0; });
    EXPECT_EQ(ListSelection(bet), 6);
    // The last pay table, "Custom", opens the box of its nine pays.
    const HWND pays = GetDlgItem(dialog, IDC_PAY_TABLE);
    const HWND row = GetDlgItem(dialog, IDC_CUSTOM_PAY_TABLE);
    EXPECT_FALSE(IsWindowEnabled(row));
    ASSERT_TRUE(test::ClickToFocus(pays));
    test::PressKeyUntil(VK_END, [&] { return ListSelection(pays) == kCustomPayTable; });
    test::PressKeyUntil(VK_RETURN, [&] { return SendMessageW(pays, CB_GETDROPPEDSTATE, 0, 0) == 0; });
    EXPECT_EQ(TextOf(pays), L"Custom");
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(row) != FALSE; }));
    ASSERT_TRUE(test::ClickToFocus(row));
    PressKey(VK_END);
    for (int i = 0; i < 21; ++i) PressKey(VK_BACK);  // "800,50,25,9,6,4,3,2,1"
    test::TypeText(L"800,50,25,8,5,4,3,2,1");
    EXPECT_TRUE(WaitUntil([&] { return TextOf(row) == L"800,50,25,8,5,4,3,2,1"; })) << "typing went astray";
    const HWND speed = GetDlgItem(dialog, IDC_SPEED);
    ASSERT_TRUE(test::ClickToFocus(speed));
    EXPECT_TRUE(test::PressKeyUntil(VK_END, [&] { return SendMessageW(speed, TBM_GETPOS, 0, 0) == 10; }));
    Click(dialog, IDOK);
  });

  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(writes.Stop(), 1) << "the file was not written in one go";
  EXPECT_EQ(test::FileText(Ini()),
            "[GENERAL]\r\n; kept as it is\r\nHostSite:=http://h.test\r\n"
            "AlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=0\r\nDisplayServer:=0\r\nScreenCastToken:=\r\n"
            "[SPEED]\r\nPlaySpeed:=10\r\n"
            "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\nEditValue:=6\r\nBetMax:=1\r\nStrategy:=1\r\n"
            "PayTable:=6\r\nCustomPayTable:=800,50,25,8,5,4,3,2,1\r\n"
            "[SOUND]\r\nPlaySoundOnStart2:=1\r\nSoundFile:=chime.wav\r\n");
  EXPECT_FALSE(record_.AlwaysOnTop);
  EXPECT_EQ(record_.Strategy, kExpertStrategy);
  EXPECT_EQ(record_.EditValue, 6);
  EXPECT_EQ(record_.PayTable, kCustomPayTable);
  EXPECT_EQ(record_.CustomPayTable, "800,50,25,8,5,4,3,2,1");
  EXPECT_EQ(record_.PlaySpeed, 10);
  EXPECT_EQ(record_.SoundFile, "chime.wav");
  ASSERT_EQ(sound_.played.size(), 1u) << "Test Sound plays the file in the box, unsaved";
  EXPECT_TRUE(sound_.played[0].ends_with("chime.wav")) << sound_.played[0];
}

TEST_F(Win32Dialogs, DefaultThenCancelChangesNeitherTheFileNorTheRecord) {
  const std::string text = "[GENERAL]\nAlwaysHint:=0\n[SPEED]\nPlaySpeed:=9\n";
  std::ofstream(Ini(), std::ios::binary) << text;
  LoadSettings(record_, CConfig(Ini().string()));
  const Settings before = record_;

  const INT_PTR result = RunOptions(Ini(), [&](HWND dialog) {
    Click(dialog, IDC_DEFAULT);
    EXPECT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(dialog, IDC_ALWAYS_HINT) == BST_CHECKED; }))
        << "Default ticks Always hint";
    Click(dialog, IDCANCEL);
  });

  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(test::FileText(Ini()), text);
  EXPECT_EQ(record_, before);
}

TEST_F(Win32Dialogs, TheBetListIsChosenFromAndNeverTypedInto) {
  RunOptions(Ini(), [&](HWND dialog) {
    const HWND bet = GetDlgItem(dialog, IDC_BET);
    EXPECT_EQ(GetWindowLongW(bet, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    EXPECT_EQ(FindWindowExW(bet, nullptr, L"Edit", nullptr), nullptr) << "the list has a text box";
    ASSERT_TRUE(test::ClickToFocus(bet));
    // Escape closes the list, not the dialog.
    test::PressKeyUntil(VK_ESCAPE, [&] { return SendMessageW(bet, CB_GETDROPPEDSTATE, 0, 0) == 0; });
    test::TypeText(L"x9");
    const std::wstring text = TextOf(bet);
    EXPECT_TRUE(text == L"Current" || text == L"1" || text == L"2" || text == L"3" || text == L"4" || text == L"5" ||
                text == L"Random")
        << "typed text shows in the bet list";
    Click(dialog, IDCANCEL);
  });
}

TEST_F(Win32Dialogs, TheEnableRulesAndTheSpeedCaptionFollowTheClicks) {
  std::ofstream(Ini(), std::ios::binary) << "[AUTO-PLAY]\nPlayTime:=1\n";  // "2 hour"
  LoadSettings(record_, CConfig(Ini().string()));
  RunOptions(Ini(), [&](HWND dialog) {
    const auto enabled = [&](int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; };
    const auto caption = [&] {
      wchar_t text[64]{};
      GetDlgItemTextW(dialog, IDC_SPEED_GROUP, text, 64);
      return std::wstring(text);
    };
    EXPECT_FALSE(enabled(IDC_SOUND_FILE));
    EXPECT_FALSE(enabled(IDC_TEST_SOUND));
    EXPECT_FALSE(enabled(IDC_BROWSE_SOUND));
    Toggle(dialog, IDC_PLAY_SOUND);
    EXPECT_TRUE(enabled(IDC_SOUND_FILE));
    EXPECT_TRUE(enabled(IDC_TEST_SOUND));
    EXPECT_TRUE(enabled(IDC_BROWSE_SOUND));

    EXPECT_TRUE(enabled(IDC_PLAY_TIME));
    Toggle(dialog, IDC_ALWAYS_PLAY_AGAIN);  // unticked
    EXPECT_FALSE(enabled(IDC_PLAY_TIME));
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_PLAY_TIME, CB_GETCURSEL, 0, 0), kNeverStopIndex);

    EXPECT_EQ(caption(), L"Play Speed        4  ");
    const HWND speed = GetDlgItem(dialog, IDC_SPEED);
    ASSERT_TRUE(test::ClickToFocus(speed));
    test::PressKeyUntil(VK_HOME, [&] { return SendMessageW(speed, TBM_GETPOS, 0, 0) == 1; });
    EXPECT_EQ(caption(), L"Play Speed        1  ");
    Click(dialog, IDCANCEL);
  });
}

TEST_F(Win32Dialogs, AFailedSaveIsShownWithTheFileAndTheValuesStayInForce) {
  // The settings folder is a file: nothing can be written there.
  std::ofstream(dir_ / "blocked") << "a file";
  const fs::path ini = dir_ / "blocked" / "Trenmor.ini";
  std::wstring message;

  const INT_PTR result = RunOptions(ini, [&](HWND dialog) {
    Toggle(dialog, IDC_ALWAYS_ON_TOP);
    Click(dialog, IDOK);
    const HWND box = FindOtherDialog(dialog);
    if (box == nullptr) {
      ADD_FAILURE() << "no message box";
      return;
    }
    HWND text = FindWindowExW(box, nullptr, L"Static", nullptr);
    while (text != nullptr && GetWindowTextLengthW(text) == 0) text = FindWindowExW(box, text, L"Static", nullptr);
    wchar_t buffer[1024]{};
    if (text != nullptr) GetWindowTextW(text, buffer, 1024);
    message = buffer;
    PressKey(VK_RETURN);
  });

  EXPECT_EQ(result, IDOK);
  EXPECT_NE(message.find(ini.wstring()), std::wstring::npos) << "the message does not name the file";
  EXPECT_FALSE(record_.AlwaysOnTop) << "the value chosen is not in force";
  EXPECT_FALSE(fs::exists(ini));
}

TEST_F(Win32Dialogs, TheAboutBoxsLinksOpenThroughTheShell) {
  RecordingShell shell;
  const HICON icon = IconFromPicture(128);
  CAboutDlg about(shell, SupportAddresses{.hostSite = "", .website = kDefaultWebsite, .featureRequest = ""}, icon);
  const INT_PTR result = [&] {
    Driver driver([&] {
      const HWND box = WaitForWindow(L"About Karvelo");
      if (box == nullptr) {
        ADD_FAILURE() << "no About box";
        return;
      }
      test::SaveForDocs(WindowRectOf(box), "windows-about.png");
      ClickAt(ControlCentre(box, kWebsiteLink.id));
      ClickAt(ControlCentre(box, kContactLink.id));
      test::CloseLeftOpen(box);
    });
    return about.Run(nullptr);
  }();
  if (icon != nullptr) DestroyIcon(icon);

  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(shell.opened,
            (std::vector<std::string>{"https://www.karvelo.net", "https://www.karvelo.net/contact-support.php"}));
}

TEST_F(Win32Dialogs, TheReportWindowIsTheOneTheWatchPausesForAndSavesTheReport) {
  const std::string report = "[REPORT]\nProgram:=Karvelo\nSource:=hlpmenu\n";
  const fs::path saved = dir_ / "report.txt";
  CBugReportDlg dialog(report, "support@karvelo.net");
  std::wstring className;
  Driver driver([&] {
    const HWND window = WaitForWindow(L"Send Bug Report");
    if (window == nullptr) {
      ADD_FAILURE() << "no report window";
      return;
    }
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    className = name;
    // "Save report..." is the default button.
    test::PressKeyUntil(VK_RETURN, [] { return FindWindowW(nullptr, L"Save bug report") != nullptr; });
    const HWND chooser = WaitForWindow(L"Save bug report");
    if (chooser == nullptr) {
      ADD_FAILURE() << "no file dialog";
    } else {
      // The name box holds the proposed name, selected: typing replaces it.
      test::TypeText(saved.wstring());
      PressKey(VK_RETURN);
      WaitUntil([&] { return fs::exists(saved); });
    }
    test::CloseLeftOpen(window);
  });
  dialog.Run(nullptr);

  EXPECT_EQ(className, L"libBRDlg");
  EXPECT_EQ(test::FileText(saved), report);
}

// A hidden window that owns the tray icon, as the main window does.
class TrayOwner {
 public:
  static constexpr UINT kCallback = WM_USER + 25;

  TrayOwner() {
    WNDCLASSW c{};
    c.lpfnWndProc = &TrayOwner::Proc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = L"KarveloTrayTestOwner";
    RegisterClassW(&c);
    hwnd_ = CreateWindowW(c.lpszClassName, L"tray owner", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                          c.hInstance, nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~TrayOwner() { DestroyWindow(hwnd_); }

  HWND handle() const { return hwnd_; }
  void SetIcon(CTrayIcon* icon) { icon_ = icon; }

  std::atomic<int> command{0};

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TrayOwner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && message == kCallback && self->icon_ != nullptr) {
      self->icon_->OnNotify(wParam, lParam);
      return 0;
    }
    if (self != nullptr && message == WM_COMMAND) self->command = LOWORD(wParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }

  HWND hwnd_ = nullptr;
  CTrayIcon* icon_ = nullptr;
};

TEST_F(Win32Dialogs, TheTrayMenuOpensAtThePointerAndSendsItsCommandsToTheWindow) {
  TrayOwner owner;
  std::atomic<int> doubleClicks{0};
  const HICON icon = IconFromPicture(128);
  CTrayIcon tray(owner.handle(), TrayOwner::kCallback, icon, [&] { ++doubleClicks; });
  owner.SetIcon(&tray);
  tray.Add();
  ASSERT_TRUE(tray.IsAdded());

  POINT pointer{};
  RECT menu{};
  std::atomic<bool> done{false};
  Driver driver([&] {
    const HWND iconWindow = test::FindTrayIconWindow();
    if (iconWindow == nullptr) {
      ADD_FAILURE() << "the icon is not in the notification area";
      done = true;
      return;
    }
    pointer = test::CentreOf(iconWindow);
    ClickAt(pointer, true);
    const HWND popup = WaitForWindow(nullptr, L"#32768");
    if (popup == nullptr) {
      ADD_FAILURE() << "no tray menu";
    } else {
      menu = WindowRectOf(popup);
      // The notification area with the menu over it.
      RECT shot{};
      const RECT areaRect = WindowRectOf(GetAncestor(iconWindow, GA_ROOT));
      UnionRect(&shot, &menu, &areaRect);
      InflateRect(&shot, 6, 6);
      shot.left = std::max(shot.left, 0L), shot.top = std::max(shot.top, 0L);
      test::SaveForDocs(shot, "windows-tray-menu.png");
      PressKey(VK_UP);  // the last item: Exit
      PressKey(VK_RETURN);
    }
    WaitUntil([&] { return owner.command != 0; });
    test::DoubleClickAt(pointer);
    WaitUntil([&] { return doubleClicks > 0; });
    done = true;
  });
  test::PumpUntil([&] { return done.load(); });
  tray.Remove();
  if (icon != nullptr) DestroyIcon(icon);

  EXPECT_EQ(owner.command, ID_APP_EXIT);
  EXPECT_EQ(doubleClicks, 1);
  // Its bottom-right corner at the pointer.
  EXPECT_LE(std::abs(menu.right - pointer.x), 2) << menu.right << " " << pointer.x;
  EXPECT_LE(std::abs(menu.bottom - pointer.y), 2) << menu.bottom << " " << pointer.y;
}

}  // namespace
}  // namespace karvelo
