#pragma once
#include "settings/settings.h"

namespace karvelo {

enum class DisplayServer { X11, Wayland };

// What the session offers at start.
struct SessionFacts {
  // WAYLAND_DISPLAY is set and the session offers screen sharing (the desktop
  // portal or GNOME's own service); wlroots desktops without either offer nothing.
  bool waylandSession = false;
  bool x11ShowsGame = false;    // an X11 display is open and one of its windows shows the game
};

// The windowing system to read the game through. A forced mode is taken as
// it is. Automatic: X11 when an X11 display shows the game (a browser under
// XWayland included); else the Wayland session when there is one, since a
// browser running as a native Wayland client is invisible to X11 while the
// session's screen cast shows every window; else X11, which then says why it
// cannot read the screen.
DisplayServer ChooseDisplayServer(DisplayServerMode mode, const SessionFacts& facts);

}  // namespace karvelo
