#pragma once
#include <wx/toplevel.h>

namespace karvelo {

// Gives a top-level window its own X11 class (WM_CLASS, instance and class
// both `name`) instead of the program's; windows on other displays are left
// alone. Call before the window is shown.
void SetWindowClass(wxTopLevelWindow* window, const char* name);

}  // namespace karvelo
