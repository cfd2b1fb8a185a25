#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "practice/cpp/art.h"
#include "ui/win32/win32_window.h"

namespace karvelo::e2e {

// The practice table in a native window, standing in for a browser showing
// the page (Wine's synthesized input never reaches Linux programs): the
// class of Chromium's top-level windows, the page's title, the in-process
// frames at 100% in the client area. It plays on the left-button presses it
// receives, as the page does, and appends every finished hand to a JSON-lines
// log exactly as the practice server writes it. The window lives on its own
// thread, so a test can wait and click from its own.
class PracticeTableWindow {
 public:
  // The client area's top-left corner goes to `clientOrigin` on the screen.
  PracticeTableWindow(const practice::Art& art, uint32_t seed, Point clientOrigin, std::filesystem::path handLog);
  ~PracticeTableWindow();
  PracticeTableWindow(const PracticeTableWindow&) = delete;
  PracticeTableWindow& operator=(const PracticeTableWindow&) = delete;

  // Null when the window could not be created.
  HWND handle() const { return hwnd_; }
  // Ctrl+0, a browser's page zoom reset, arrived at the window.
  bool ZoomResetReceived() const { return zoomReset_; }

 private:
  class Window;
  void Run(const practice::Art& art, uint32_t seed, Point clientOrigin, std::filesystem::path handLog);

  std::atomic<HWND> hwnd_ = nullptr;
  std::atomic<bool> created_ = false;
  std::atomic<bool> zoomReset_ = false;
  std::thread thread_;
};

}  // namespace karvelo::e2e
