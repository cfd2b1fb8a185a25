#pragma once
#include <wx/window.h>

#include "platform/desktop.h"

namespace karvelo {

// The desktop's identifier of a top-level window (its X11 window), realising
// it if it has no native window yet; 0 when it has none.
WindowId NativeWindowId(wxWindow* window);

}  // namespace karvelo
