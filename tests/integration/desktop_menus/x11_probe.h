#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/geometry.h"

struct _XDisplay;

namespace karvelo::test {

// What the tests ask of the X server beyond the Desktop seam: map states,
// client origins, window-manager state, the notification area, key presses.
// Its own connection; one thread.
class X11Probe {
 public:
  X11Probe();
  ~X11Probe();
  X11Probe(const X11Probe&) = delete;
  X11Probe& operator=(const X11Probe&) = delete;

  bool Connected() const { return display_ != nullptr; }

  // The window is mapped and all its ancestors are: it is on screen.
  bool IsOnScreen(WindowId w);
  // Top-left corner of the window's client area, root coordinates.
  Point ClientOrigin(WindowId w);
  // The window's own size, without the window manager's frame.
  Size ClientSize(WindowId w);
  // _NET_WM_STATE carries the atom, e.g. "_NET_WM_STATE_ABOVE".
  bool HasNetWmState(WindowId w, const char* state);
  // The window's property of atoms carries the atom.
  bool HasAtom(WindowId w, const char* property, const char* atom);
  // Asks the window manager to minimise the window, as its minimise button does.
  void Minimise(WindowId w);
  // Something owns the notification area (_NET_SYSTEM_TRAY_S0).
  bool TrayHostRunning();
  // A window of this WM_CLASS class embedded in the notification area; 0 when none.
  WindowId TrayIconOf(const std::string& windowClass);
  // Centre of a window on screen.
  Point Centre(WindowId w);
  // Press and release of a key, by its X keysym name ("Down", "Return").
  void Key(const char* keysymName);
  // Types plain text (letters, digits and the punctuation of file paths).
  void Type(const std::string& text);
  // The 32-bit items of a window property (CARDINAL, ATOM or the Motif
  // hints' own type); empty when the window has none.
  std::vector<unsigned long> Property(WindowId w, const char* name);
  // Replaces the server's resource database (what xrdb loads), e.g.
  // "Xft.dpi:\t144\n"; empty removes it.
  void SetResources(const std::string& text);
  // The rectangle of the pop-up menu on screen (an override-redirect window
  // that says it is a pop-up menu); nothing while none is mapped.
  std::optional<WindowRect> PopupMenuRect();

 private:
  std::string ClassOf(unsigned long w);
  void KeyWithShift(unsigned long keysym);
  WindowId FindDescendant(unsigned long w, const std::string& windowClass, bool insideTray);

  ::_XDisplay* display_ = nullptr;
};

}  // namespace karvelo::test
