#include "dialog_driver.h"

#include <cstdlib>

#include "platform/win32/win32_desktop.h"
#include "screen/png_io.h"

namespace karvelo::test {
namespace {

using namespace std::chrono_literals;

// Time for a window to take input after it shows, and between events.
constexpr auto kSettle = 300ms;
constexpr auto kStep = 60ms;

void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

bool PumpUntil(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(10ms);
  }
}

HWND WaitForWindow(const wchar_t* title, const wchar_t* className) {
  HWND found = nullptr;
  WaitUntil([&] {
    found = FindWindowW(className, title);
    return found != nullptr && IsWindowVisible(found);
  });
  if (found != nullptr) std::this_thread::sleep_for(kSettle);
  return found;
}

namespace {

BOOL CALLBACK ConsiderTrayIcon(HWND window, LPARAM found) {
  wchar_t name[64]{};
  GetClassNameW(window, name, 64);
  if (std::wstring(name).find(L"tray_icon") != std::wstring::npos && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(found) = window;
  }
  return TRUE;
}

BOOL CALLBACK ConsiderWithChildren(HWND top, LPARAM found) {
  ConsiderTrayIcon(top, found);
  EnumChildWindows(top, &ConsiderTrayIcon, found);
  return TRUE;
}

}  // namespace

HWND FindTrayIconWindow() {
  HWND found = nullptr;
  WaitUntil([&] {
    EnumWindows(&ConsiderWithChildren, reinterpret_cast<LPARAM>(&found));
    return found != nullptr;
  });
  if (found == nullptr) return nullptr;
  const HWND area = GetAncestor(found, GA_ROOT);
  RECT at{};
  GetWindowRect(area, &at);
  SetWindowPos(area, nullptr, GetSystemMetrics(SM_CXSCREEN) - (at.right - at.left) - 40,
               GetSystemMetrics(SM_CYSCREEN) - (at.bottom - at.top) - 40, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  std::this_thread::sleep_for(kSettle);
  return found;
}

POINT CentreOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT ControlCentre(HWND dialog, int id) { return CentreOf(GetDlgItem(dialog, id)); }

void ClickAt(POINT screen, bool rightButton) {
  SetCursorPos(screen.x, screen.y);
  std::this_thread::sleep_for(kStep);
  SendMouse(rightButton ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
  SendMouse(rightButton ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
  std::this_thread::sleep_for(kSettle);
}

namespace {

bool HasFocus(HWND control) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &info)) return false;
  return info.hwndFocus == control || IsChild(control, info.hwndFocus);
}

// Up to two seconds.
bool ShortlyTrue(const std::function<bool()>& condition) {
  for (int i = 0; i < 40; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

}  // namespace

bool ClickToFocus(HWND control) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    ClickAt(CentreOf(control));
    if (ShortlyTrue([&] { return HasFocus(control); })) return true;
  }
  return false;
}

bool PressKeyUntil(WORD virtualKey, const std::function<bool()>& condition) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    PressKey(virtualKey);
    if (ShortlyTrue(condition)) return true;
  }
  return false;
}

void CloseLeftOpen(HWND dialog) {
  for (int i = 0; i < 50 && IsWindow(dialog); ++i) {
    const HWND over = GetWindow(dialog, GW_ENABLEDPOPUP);
    if (over != nullptr && over != dialog) PostMessageW(over, WM_CLOSE, 0, 0);
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    std::this_thread::sleep_for(200ms);
  }
}

void DoubleClickAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  std::this_thread::sleep_for(kStep);
  for (int i = 0; i < 2; ++i) {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    std::this_thread::sleep_for(kStep);
  }
  std::this_thread::sleep_for(kSettle);
}

void PressKey(WORD virtualKey) {
  INPUT keys[2]{};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = virtualKey;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
  std::this_thread::sleep_for(kSettle);
}

void TypeText(const std::wstring& text) {
  for (wchar_t c : text) {
    INPUT keys[2]{};
    for (INPUT& key : keys) {
      key.type = INPUT_KEYBOARD;
      key.ki.wScan = c;
      key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    std::this_thread::sleep_for(kStep);
  }
  std::this_thread::sleep_for(kSettle);
}

void SaveForDocs(const RECT& screen, const std::string& name) {
  const char* docs = std::getenv("KARVELO_DOCS_DIR");
  if (docs == nullptr) return;
  Win32Desktop desktop;
  Bitmap shot;
  if (desktop.CaptureScreen(screen.left, screen.top, screen.right - 1, screen.bottom - 1, shot)) {
    WritePngFile(std::string(docs) + "/" + name, shot);
  }
}

FileWriteCounter::FileWriteCounter(const std::wstring& folder, std::wstring fileName)
    : folder_(CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      fileName_(std::move(fileName)),
      thread_([this] { Watch(); }) {}

FileWriteCounter::~FileWriteCounter() {
  Stop();
  CloseHandle(stop_);
  CloseHandle(folder_);
}

int FileWriteCounter::Stop() {
  if (thread_.joinable()) {
    std::this_thread::sleep_for(500ms);
    SetEvent(stop_);
    thread_.join();
  }
  return writes_;
}

void FileWriteCounter::Watch() {
  alignas(DWORD) char buffer[16384];
  OVERLAPPED overlapped{};
  overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  for (;;) {
    ResetEvent(overlapped.hEvent);
    if (!ReadDirectoryChangesW(folder_, buffer, sizeof(buffer), FALSE,
                               FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE,
                               nullptr, &overlapped, nullptr)) {
      break;
    }
    const HANDLE events[] = {overlapped.hEvent, stop_};
    if (WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0) {
      CancelIo(folder_);
      break;
    }
    DWORD size = 0;
    if (!GetOverlappedResult(folder_, &overlapped, &size, FALSE) || size == 0) continue;
    // One write of the file may bring several notifications at once (its
    // size, its time): a batch that names it counts once.
    bool named = false;
    for (auto* entry = reinterpret_cast<FILE_NOTIFY_INFORMATION*>(buffer);;
         entry = reinterpret_cast<FILE_NOTIFY_INFORMATION*>(reinterpret_cast<char*>(entry) + entry->NextEntryOffset)) {
      const std::wstring name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
      const bool arrives = entry->Action == FILE_ACTION_ADDED || entry->Action == FILE_ACTION_MODIFIED ||
                           entry->Action == FILE_ACTION_RENAMED_NEW_NAME;
      if (arrives && _wcsicmp(name.c_str(), fileName_.c_str()) == 0) named = true;
      if (entry->NextEntryOffset == 0) break;
    }
    if (named) ++writes_;
  }
  CloseHandle(overlapped.hEvent);
}

}  // namespace karvelo::test
