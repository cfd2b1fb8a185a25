#pragma once

class wxMenuBar;

namespace karvelo {

// A menu bar wider than the window's skin would widen the window and leave
// a band beside the skin: at large text resolutions the space around its
// titles narrows until it fits `width` (or has none left).
void FitMenuBarToWidth(wxMenuBar& menuBar, int width);

}  // namespace karvelo
