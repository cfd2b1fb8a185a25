#pragma once
#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace karvelo::x11 {

// Reads of window properties; an absent property or a vanished window gives
// an empty result. Call inside an ErrorTrap.

// 32-bit items (CARDINAL, ATOM, WINDOW...) of the given type.
std::vector<unsigned long> ReadLongs(Display* display, Window w, Atom property, Atom type);
// The bytes of an 8-bit property of the given type.
std::string ReadBytes(Display* display, Window w, Atom property, Atom type);
bool HasProperty(Display* display, Window w, Atom property);

}  // namespace karvelo::x11
