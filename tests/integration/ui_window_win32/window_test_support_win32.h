#pragma once
#include <chrono>
#include <functional>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/win32/win32_desktop.h"
#include "ui/win32/win32_window.h"

namespace karvelo::test {

// Handles the thread's window messages for a while, or until the condition
// holds. A quit request (a closed main window) is dropped: the tests open
// and close many windows.
void Pump(std::chrono::milliseconds duration);
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

// What the screen shows in a window's client area / whole window.
Bitmap CaptureClient(Win32Desktop& desktop, HWND window);
Bitmap CaptureFrame(Win32Desktop& desktop, HWND window);

// Synthesized pointer input, at client coordinates of a window.
void MovePointer(Win32Desktop& desktop, HWND window, Point client);
void PressPrimary(Win32Desktop& desktop, bool down);

// A window's rectangle on the screen.
WindowRect ScreenRect(HWND window);

}  // namespace karvelo::test
