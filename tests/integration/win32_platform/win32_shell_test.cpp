// Opening files with their default program through the shell.
#include <gtest/gtest.h>

#include <fstream>

#include "integration/win32_platform/test_window.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_text.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

using testing_win32::PumpUntil;

constexpr wchar_t kExtension[] = L".karveloshelltest";

// A file type of this test, opened by notepad, known to the shell for one
// test (test Wine setups leave out most of the usual file types). Written to the
// merged class view, as an installer would.
class NotepadFileType {
 public:
  NotepadFileType() {
    const std::wstring command = L"notepad.exe \"%1\"";
    Set(kExtension, L"KarveloShellTest");
    Set(L"KarveloShellTest\\shell\\open\\command", command);
  }
  ~NotepadFileType() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kExtension);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"KarveloShellTest");
  }

 private:
  static void Set(const std::wstring& key, const std::wstring& value) {
    RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
};

// The first top-level window whose title contains the text, or 0.
WindowId WindowTitled(Win32Desktop& desktop, const std::string& text) {
  for (WindowId w : desktop.TopLevelWindows()) {
    if (desktop.IsVisible(w) && desktop.Title(w).find(text) != std::string::npos) return w;
  }
  return 0;
}

TEST(Win32Shell, OpensAFileWhoseNameACommandLineWouldSplit) {
  test::TempDir folder;
  // "&" ends a command in a command interpreter; spaces split arguments.
  const std::wstring name = std::wstring(L"notes & more -x") + kExtension;
  NotepadFileType fileType;
  std::ofstream(folder.path() / name) << "hello";
  Win32Shell shell;
  Win32Desktop desktop;
  ASSERT_TRUE(shell.Open(win32::Utf8FromWide((folder.path() / name).wstring())));
  WindowId editor = 0;
  EXPECT_TRUE(PumpUntil([&] { return (editor = WindowTitled(desktop, "notes & more -x.karveloshelltest")) != 0; },
                        std::chrono::milliseconds(15000)));
  if (editor != 0) PostMessageW(reinterpret_cast<HWND>(editor), WM_CLOSE, 0, 0);
}

TEST(Win32Shell, RefusesNothingAndMissingFiles) {
  test::TempDir folder;
  Win32Shell shell;
  EXPECT_FALSE(shell.Open(""));
  EXPECT_FALSE(shell.Open(win32::Utf8FromWide((folder.path() / L"no such file.txt").wstring())));
}

}  // namespace
}  // namespace karvelo
