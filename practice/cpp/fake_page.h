#pragma once
#include <string>

#include "platform/fake/fake_desktop.h"
#include "table.h"

namespace karvelo::practice {

// Shows a practice Table in a window of the in-memory desktop, as a browser
// shows the page: the canvas at `canvasAt` inside the window (frame included),
// the rest of the window the page's background. A left-button press that the
// program synthesizes over the canvas clicks the table, and the window's
// pixels and title follow the game. Takes the desktop's input hook; closes
// its window when it goes.
class FakeTablePage {
 public:
  FakeTablePage(FakeDesktop& desktop, Table& table, WindowRect rect, Point canvasAt,
                std::string className = "Chromium");
  ~FakeTablePage();
  FakeTablePage(const FakeTablePage&) = delete;
  FakeTablePage& operator=(const FakeTablePage&) = delete;

  WindowId window() const { return window_; }
  // The table's anchor point in window coordinates.
  Point AnchorInWindow() const;
  // Paints the window again from the table (after a test changed the game directly).
  void Redraw();
  // Moves the canvas inside the window, as scrolling the page does, and paints again.
  void MoveCanvas(Point canvasAt);

 private:
  void OnInput(const InputEvent& event);

  FakeDesktop& desktop_;
  Table& table_;
  Point canvasAt_;
  WindowId window_ = 0;
};

}  // namespace karvelo::practice
