#include "assistant_process_win32.h"

#include "ui/win32/skin_dialog_win32.h"

namespace karvelo::e2e {

namespace {

constexpr DWORD kCloseWaitMs = 5000;

struct WindowSearch {
  DWORD processId;
  HWND found = nullptr;
};

BOOL CALLBACK MatchMainWindow(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<WindowSearch*>(parameter);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if (processId == search.processId && IsWindowVisible(window) &&
      std::wstring_view(className) == CSkinDialog::kClassName) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

AssistantProcess::AssistantProcess(const std::filesystem::path& exe) {
  std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
  const std::wstring folder = exe.parent_path().wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &process_)) {
    startError_ = GetLastError();
    process_ = {};
  }
}

AssistantProcess::~AssistantProcess() {
  if (!started()) return;
  if (HWND window = MainWindow()) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, kCloseWaitMs) != WAIT_OBJECT_0) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, kCloseWaitMs);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool AssistantProcess::Running() const {
  return started() && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND AssistantProcess::MainWindow() const {
  WindowSearch search{process_.dwProcessId};
  EnumWindows(&MatchMainWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace karvelo::e2e
