#include "platform/x11/x11_properties.h"

#include <X11/Xatom.h>

namespace karvelo::x11 {

namespace {

// Longest property read, in 32-bit units: window lists and titles fit easily.
constexpr long kMaxUnits = 1 << 16;

}  // namespace

const WindowProperties::Value& WindowProperties::Read(Window w, Atom property) {
  const auto key = std::make_pair(w, property);
  if (const auto found = values_.find(key); found != values_.end()) return found->second;
  if (watched_.insert(w).second) {
    // Asked before the read: a change after it cannot go unheard. The root is never destroyed.
    XSelectInput(display_, w, w == DefaultRootWindow(display_) ? PropertyChangeMask
                                                               : PropertyChangeMask | StructureNotifyMask);
  }
  Value value;
  unsigned long items = 0, bytesAfter = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display_, w, property, 0, kMaxUnits, False, AnyPropertyType, &value.type, &value.format,
                         &items, &bytesAfter, &data) != Success) {
    // Gone: nothing is kept, so a window given the same id later is read afresh.
    watched_.erase(w);
    static const Value kAbsent;
    return kAbsent;
  }
  if (data) {
    // Xlib hands 32-bit items over as longs, whatever the size of long.
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    if (value.format == 32) value.longs.assign(longs, longs + items);
    if (value.format == 8) value.bytes.assign(reinterpret_cast<const char*>(data), items);
    XFree(data);
  }
  return values_[key] = std::move(value);
}

std::vector<unsigned long> WindowProperties::Longs(Window w, Atom property, Atom type) {
  const Value& v = Read(w, property);
  return v.type == type && v.format == 32 ? v.longs : std::vector<unsigned long>{};
}

std::string WindowProperties::Bytes(Window w, Atom property, Atom type) {
  const Value& v = Read(w, property);
  return v.type == type && v.format == 8 ? v.bytes : std::string();
}

std::pair<std::string, Atom> WindowProperties::Text(Window w, Atom property) {
  const Value& v = Read(w, property);
  return {v.format == 8 ? v.bytes : std::string(), v.format == 8 ? v.type : None};
}

bool WindowProperties::Has(Window w, Atom property) { return Read(w, property).type != None; }

void WindowProperties::OnEvent(const XEvent& event) {
  if (event.type == PropertyNotify) {
    values_.erase({event.xproperty.window, event.xproperty.atom});
  } else if (event.type == DestroyNotify && event.xdestroywindow.event == event.xdestroywindow.window) {
    const Window gone = event.xdestroywindow.window;
    watched_.erase(gone);
    values_.erase(values_.lower_bound({gone, 0}), values_.lower_bound({gone + 1, 0}));
  }
}

}  // namespace karvelo::x11
