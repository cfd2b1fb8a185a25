#pragma once
#include <string>

#include "platform/wayland/remote_session.h"

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;
typedef struct _GVariant GVariant;

namespace karvelo {

// A session on mutter's own D-Bus interfaces (org.gnome.Mutter.RemoteDesktop
// and org.gnome.Mutter.ScreenCast): the primary monitor's stream and input,
// without a dialog. GNOME's fallback when the portals are missing, and what
// the tests drive on a headless mutter. The stream is on the session's
// default PipeWire daemon. User-interface thread only.
class MutterRemoteSession : public RemoteSession {
 public:
  MutterRemoteSession();
  ~MutterRemoteSession() override;
  MutterRemoteSession(const MutterRemoteSession&) = delete;
  MutterRemoteSession& operator=(const MutterRemoteSession&) = delete;

  // mutter's remote-desktop service is on the session bus (a GNOME session).
  static bool Offered();

  bool Start(std::string& error) override;
  bool Running() const override;
  int PipeWireFd() const override { return -1; }
  uint32_t StreamNode() const override { return node_; }
  WindowRect StreamArea() const override { return area_; }

  void PointerMotionAbsolute(double x, double y) override;
  void PointerButton(int32_t evdev_button, bool pressed) override;
  void KeyboardKeycode(int32_t evdev_key, bool pressed) override;

  // Signal handlers (the session's context).
  void OnStreamAdded(uint32_t node) { node_ = node; }
  void OnClosed() { closed_ = true; }

 private:
  // Calls a method of the remote-desktop session; false when it failed.
  bool CallSession(const char* method, GVariant* args, std::string* error = nullptr) const;
  void Stop();

  GDBusConnection* bus_ = nullptr;
  GMainContext* context_ = nullptr;  // where the session's signals arrive
  std::string sessionPath_;          // the remote-desktop session
  std::string streamPath_;
  unsigned streamAddedSubscription_ = 0;
  unsigned closedSubscription_ = 0;
  uint32_t node_ = 0;
  WindowRect area_;
  bool started_ = false;
  bool closed_ = false;
};

}  // namespace karvelo
