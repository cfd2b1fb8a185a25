#pragma once
#include <filesystem>

#include "ui/win32/win32_window.h"

namespace karvelo::e2e {

// karvelo.exe started the way a user starts it (no arguments, its own folder
// as the working folder), closed with the object: asked to close through its
// main window, ended if it does not within a few seconds.
class AssistantProcess {
 public:
  explicit AssistantProcess(const std::filesystem::path& exe);
  ~AssistantProcess();
  AssistantProcess(const AssistantProcess&) = delete;
  AssistantProcess& operator=(const AssistantProcess&) = delete;

  bool started() const { return process_.hProcess != nullptr; }
  // The system's error code when it did not start.
  DWORD startError() const { return startError_; }
  bool Running() const;
  // Its visible main window, or null.
  HWND MainWindow() const;

 private:
  PROCESS_INFORMATION process_{};
  DWORD startError_ = 0;
};

}  // namespace karvelo::e2e
