// The real karvelo.exe under Wine: it opens its window with its menu bar, its
// watch runs (the status line is drawn), and closing the window ends it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "app/main_window_start.h"
#include "support/window_pixels.h"
#include "ui/pane_layout.h"
#include "ui/win32/skin_dialog_win32.h"
#include "window_test_support_win32.h"

namespace karvelo {
namespace {

using std::chrono::milliseconds;
using namespace test;

// The program, started for a test and ended with it.
class RunningProgram {
 public:
  explicit RunningProgram(const std::string& path) {
    std::wstring commandLine = L"\"" + Widen(path) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                              &process_) != FALSE;
  }
  ~RunningProgram() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool started() const { return started_; }
  DWORD id() const { return process_.dwProcessId; }
  // The exit code once it has ended within the time, else nothing.
  std::optional<DWORD> WaitForExit(milliseconds timeout) {
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return {};
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(KarveloExeTest, OpensItsWindowRunsItsWatchAndEndsWhenClosed) {
  RunningProgram program(KARVELO_APP);
  ASSERT_TRUE(program.started());
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        window = FindWindowW(CSkinDialog::kClassName, Widen(kMainWindowTitle).c_str());
        return window != nullptr && IsWindowVisible(window);
      },
      milliseconds(30000)));
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  EXPECT_EQ(owner, program.id());
  EXPECT_NE(GetMenu(window), nullptr);
  const Size client = ClientSizeOf(window);
  EXPECT_EQ(client, (Size{227, 328}));

  // The watch writes its first status text within a tick or two.
  Win32Desktop desktop;
  const WindowRect statusLine = PaneRectangles(client)[0];
  EXPECT_TRUE(PumpUntil([&] { return DarkPixels(CaptureClient(desktop, window), statusLine) > 10; },
                        milliseconds(10000)));

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(milliseconds(10000)), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace karvelo
