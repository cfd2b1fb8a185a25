#include "platform/x11/x11_properties.h"

#include <X11/Xatom.h>

namespace karvelo::x11 {

namespace {

// Longest property read, in 32-bit units: window lists and titles fit easily.
constexpr long kMaxUnits = 1 << 16;

struct Property {
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0;
  unsigned char* data = nullptr;

  Property(Display* display, Window w, Atom property, Atom type) {
    unsigned long bytesAfter = 0;
    if (XGetWindowProperty(display, w, property, 0, kMaxUnits, False, type, &actualType, &format, &items,
                           &bytesAfter, &data) != Success) {
      data = nullptr;
      items = 0;
    }
  }
  ~Property() {
    if (data) XFree(data);
  }
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;
};

}  // namespace

std::vector<unsigned long> ReadLongs(Display* display, Window w, Atom property, Atom type) {
  Property p(display, w, property, type);
  if (!p.data || p.format != 32 || p.actualType != type) return {};
  // Xlib hands 32-bit items over as longs, whatever the size of long.
  const auto* items = reinterpret_cast<const unsigned long*>(p.data);
  return std::vector<unsigned long>(items, items + p.items);
}

std::string ReadBytes(Display* display, Window w, Atom property, Atom type) {
  Property p(display, w, property, type);
  if (!p.data || p.format != 8 || p.actualType != type) return {};
  return std::string(reinterpret_cast<const char*>(p.data), p.items);
}

bool HasProperty(Display* display, Window w, Atom property) {
  Property p(display, w, property, AnyPropertyType);
  return p.actualType != None;
}

}  // namespace karvelo::x11
