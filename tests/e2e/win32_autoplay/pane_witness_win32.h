#pragma once
#include <memory>
#include <string>

#include "platform/win32/win32_desktop.h"
#include "ui/win32/win32_window.h"

namespace karvelo::e2e {

// Tells, from the screen, whether the assistant's window shows a text in one
// of its status panes. The panes are text drawn onto the skin, not controls
// another program can ask, so the witness draws the text with the
// assistant's own skinned dialog in a window of the test, of the same client
// size, and compares that pane's pixels with the assistant's on the screen.
class PaneWitness {
 public:
  // The drawing window's client area goes to `origin` on the screen, where
  // nothing may cover it.
  PaneWitness(Win32Desktop& desktop, HWND assistant, Point origin);
  ~PaneWitness();

  // Pixels of the pane that differ; -1 when the two client areas differ in size.
  int64_t Differences(int pane, const std::string& text);

 private:
  class Drawing;
  Win32Desktop& desktop_;
  HWND assistant_;
  std::unique_ptr<Drawing> drawing_;
};

}  // namespace karvelo::e2e
