#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <wx/window.h>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/x11/x11_desktop.h"
#include "support/window_pixels.h"

namespace karvelo::test {

// Runs the window system's events for a while, or until the condition holds.
void Pump(std::chrono::milliseconds duration);
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// What the screen shows in a window's client area / outer frame.
Bitmap CaptureClient(X11Desktop& desktop, wxWindow* window);
Bitmap CaptureFrame(X11Desktop& desktop, wxWindow* window);

// Pointer input through XTest, at client coordinates of a window.
void MovePointer(X11Desktop& desktop, wxWindow* window, Point client);
void PressPrimary(X11Desktop& desktop, bool down);

}  // namespace karvelo::test
