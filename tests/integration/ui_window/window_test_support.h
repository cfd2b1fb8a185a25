#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <wx/window.h>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/x11/x11_desktop.h"

namespace karvelo::test {

// Runs the window system's events for a while, or until the condition holds.
void Pump(std::chrono::milliseconds duration);
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// What the screen shows in a window's client area / outer frame.
Bitmap CaptureClient(X11Desktop& desktop, wxWindow* window);
Bitmap CaptureFrame(X11Desktop& desktop, wxWindow* window);

// A picture of res/ by resource number (res/ui/<number>.png).
Bitmap Picture(int number);

// Copies `picture`, from its row `fromRow` down, onto `canvas` at `at`.
void Compose(Bitmap& canvas, const Bitmap& picture, Point at, int fromRow = 0);
// Pixels where the two pictures differ, outside the ignored rectangles; a
// size mismatch counts every pixel.
int CountDifferences(const Bitmap& shot, const Bitmap& expected, const std::vector<WindowRect>& ignored = {});
// Pixels darker than mid-grey inside `area`: drawn text.
int DarkPixels(const Bitmap& shot, const WindowRect& area);

// Pointer input through XTest, at client coordinates of a window.
void MovePointer(X11Desktop& desktop, wxWindow* window, Point client);
void PressPrimary(X11Desktop& desktop, bool down);

}  // namespace karvelo::test
