#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "ui/win32/win32_window.h"

namespace karvelo::test {

// Real input for this process's windows, from a second thread while the
// test's thread runs a modal loop: clicks and keys through SendInput, as a
// user's would arrive.

// The visible top-level window with this title and class (null: any); null
// after 10 s.
HWND WaitForWindow(const wchar_t* title, const wchar_t* className = nullptr);
// Waits up to 10 s for the condition.
bool WaitUntil(const std::function<bool()>& condition);
// The same on the thread that owns windows: its messages are handled
// meanwhile. A quit request (a closed main window) is dropped.
bool PumpUntil(const std::function<bool()>& condition);

POINT CentreOf(HWND window);
// Wine's notification area holds each icon in a small window of its own: the
// first one shown; null after 10 s. The area is moved to the bottom right of
// the screen, where Windows has it and a menu has room to open upwards.
HWND FindTrayIconWindow();
// A dialog's control by its number; its centre on the screen.
POINT ControlCentre(HWND dialog, int id);

void ClickAt(POINT screen, bool rightButton = false);
// Clicks a control until it has the keyboard focus (a busy machine can lose
// a click); false when it never gets it.
bool ClickToFocus(HWND control);
// Presses a key until the condition holds, a few times at most.
bool PressKeyUntil(WORD virtualKey, const std::function<bool()>& condition);
void DoubleClickAt(POINT screen);
void PressKey(WORD virtualKey);
void TypeText(const std::wstring& text);

// With KARVELO_DOCS_DIR set, this part of the screen goes there as a PNG.
void SaveForDocs(const RECT& screen, const std::string& name);

// Counts the times a folder's file is written or replaced, from construction
// to Stop, through the system's change notifications.
class FileWriteCounter {
 public:
  FileWriteCounter(const std::wstring& folder, std::wstring fileName);
  ~FileWriteCounter();
  // Waits for the notifications still under way, then counts.
  int Stop();

 private:
  void Watch();

  HANDLE folder_;
  HANDLE stop_;
  std::wstring fileName_;
  int writes_ = 0;
  std::thread thread_;
};

// Closes a dialog left open by a failed script, with whatever it opened
// over itself (a file dialog, a message box), so that its modal loop ends.
void CloseLeftOpen(HWND dialog);

// Runs `script` on its own thread; joined by the destructor.
class Driver {
 public:
  explicit Driver(std::function<void()> script) : thread_(std::move(script)) {}
  ~Driver() { thread_.join(); }

 private:
  std::thread thread_;
};

}  // namespace karvelo::test
