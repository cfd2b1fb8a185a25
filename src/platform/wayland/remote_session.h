#pragma once
#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace karvelo {

// One screen-cast plus remote-input session of a Wayland compositor: the
// pictures of one monitor as a PipeWire stream, and pointer and keyboard input
// into the desktop. Backends: the desktop portals (users) and mutter's own
// D-Bus interfaces (GNOME fallback, tests). The frame source and the desktop
// adapter above it do not know which one they talk to.
class RemoteSession {
 public:
  virtual ~RemoteSession() = default;

  // Opens the session and starts the stream; may wait for the user to approve
  // it. False with `error` set to a text for the user when the compositor
  // refused, the user declined or the service is missing.
  virtual bool Start(std::string& error) = 0;
  // True from a successful Start until the compositor or the user ends the
  // session.
  virtual bool Running() const = 0;

  // The PipeWire remote the stream lives on: a file descriptor the session
  // hands over (owned by the session), or -1 for the user's default daemon.
  virtual int PipeWireFd() const = 0;
  // The stream's PipeWire node id; valid after Start.
  virtual uint32_t StreamNode() const = 0;
  // Where the streamed monitor lies on the desktop, in logical (pointer)
  // coordinates. Its size differs from the frame's pixel size when the
  // monitor is scaled.
  virtual WindowRect StreamArea() const = 0;

  // Input. Pointer positions are in stream coordinates: logical units from
  // the streamed monitor's top-left corner. Buttons and keys are evdev codes
  // (BTN_LEFT 0x110, KEY_LEFTCTRL 29...).
  virtual void PointerMotionAbsolute(double x, double y) = 0;
  virtual void PointerButton(int32_t evdev_button, bool pressed) = 0;
  virtual void KeyboardKeycode(int32_t evdev_key, bool pressed) = 0;
};

}  // namespace karvelo
