#include "platform/wayland/mutter_remote_session.h"

#include <gio/gio.h>

#include <chrono>
#include <thread>

namespace karvelo {

namespace {

constexpr const char* kRemoteDesktopBus = "org.gnome.Mutter.RemoteDesktop";
constexpr const char* kRemoteDesktopPath = "/org/gnome/Mutter/RemoteDesktop";
constexpr const char* kRemoteDesktopSession = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr const char* kScreenCastBus = "org.gnome.Mutter.ScreenCast";
constexpr const char* kScreenCastPath = "/org/gnome/Mutter/ScreenCast";
constexpr const char* kScreenCastSession = "org.gnome.Mutter.ScreenCast.Session";
constexpr const char* kScreenCastStream = "org.gnome.Mutter.ScreenCast.Stream";
constexpr int kCallTimeoutMs = 5000;
// The stream's node is announced 45 to 130 ms after Start on an idle machine.
constexpr auto kStreamWait = std::chrono::seconds(5);
// mutter creates its virtual input devices on first use and drops events
// sent before they exist.
constexpr auto kInputWarmUp = std::chrono::milliseconds(250);
constexpr int32_t kKeyLeftShift = 42;

// A synchronous call; the reply (nullptr on failure, with `error` set).
GVariant* Call(GDBusConnection* bus, const char* name, const std::string& path, const char* iface, const char* method,
               GVariant* args, const char* replyType, std::string* error) {
  GError* failure = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, name, path.c_str(), iface, method, args,
                                                replyType ? G_VARIANT_TYPE(replyType) : nullptr,
                                                G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &failure);
  if (reply == nullptr) {
    if (error != nullptr) *error = failure != nullptr ? failure->message : "no answer";
    g_clear_error(&failure);
  }
  return reply;
}

// The object path of a reply "(o)".
std::string PathOf(GVariant* reply) {
  const gchar* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  std::string text = path;
  g_variant_unref(reply);
  return text;
}

GVariant* Property(GDBusConnection* bus, const char* name, const std::string& path, const char* iface,
                   const char* property, std::string* error) {
  GVariant* reply = Call(bus, name, path, "org.freedesktop.DBus.Properties", "Get",
                         g_variant_new("(ss)", iface, property), "(v)", error);
  if (reply == nullptr) return nullptr;
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  g_variant_unref(reply);
  return value;
}

void StreamAdded(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
                 gpointer session) {
  guint32 node = 0;
  g_variant_get(parameters, "(u)", &node);
  static_cast<MutterRemoteSession*>(session)->OnStreamAdded(node);
}

void Closed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*, gpointer session) {
  static_cast<MutterRemoteSession*>(session)->OnClosed();
}

}  // namespace

bool MutterRemoteSession::Offered() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  GVariant* reply = Call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                         g_variant_new("(s)", kRemoteDesktopBus), "(b)", nullptr);
  gboolean owned = FALSE;
  if (reply != nullptr) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  }
  g_object_unref(bus);
  return owned;
}

MutterRemoteSession::MutterRemoteSession() : context_(g_main_context_new()) {}

MutterRemoteSession::~MutterRemoteSession() {
  Stop();
  g_main_context_unref(context_);
}

bool MutterRemoteSession::Start(std::string& error) {
  Stop();
  std::string why;
  GError* failure = nullptr;
  bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
  if (bus_ == nullptr) {
    error = std::string("No session bus: ") + (failure != nullptr ? failure->message : "unknown error");
    g_clear_error(&failure);
    return false;
  }
  GVariant* reply = Call(bus_, kRemoteDesktopBus, kRemoteDesktopPath, kRemoteDesktopBus, "CreateSession", nullptr,
                         "(o)", &why);
  if (reply == nullptr) return error = "GNOME's remote desktop service refused a session: " + why, false;
  sessionPath_ = PathOf(reply);

  GVariant* id = Property(bus_, kRemoteDesktopBus, sessionPath_, kRemoteDesktopSession, "SessionId", &why);
  if (id == nullptr) return Stop(), error = "GNOME's remote desktop session has no id: " + why, false;
  GVariantBuilder options;
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "remote-desktop-session-id", id);
  reply = Call(bus_, kScreenCastBus, kScreenCastPath, kScreenCastBus, "CreateSession",
               g_variant_new("(a{sv})", &options), "(o)", &why);
  if (reply == nullptr) return Stop(), error = "GNOME's screen-cast service refused a session: " + why, false;
  const std::string castPath = PathOf(reply);

  // An empty connector records the primary monitor.
  g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&options, "{sv}", "cursor-mode", g_variant_new_uint32(0));  // hidden
  reply = Call(bus_, kScreenCastBus, castPath, kScreenCastSession, "RecordMonitor",
               g_variant_new("(sa{sv})", "", &options), "(o)", &why);
  if (reply == nullptr) return Stop(), error = "GNOME refused to record the monitor: " + why, false;
  streamPath_ = PathOf(reply);

  g_main_context_push_thread_default(context_);
  streamAddedSubscription_ =
      g_dbus_connection_signal_subscribe(bus_, kScreenCastBus, kScreenCastStream, "PipeWireStreamAdded",
                                         streamPath_.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, StreamAdded, this,
                                         nullptr);
  closedSubscription_ =
      g_dbus_connection_signal_subscribe(bus_, kRemoteDesktopBus, kRemoteDesktopSession, "Closed",
                                         sessionPath_.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE, Closed, this,
                                         nullptr);
  g_main_context_pop_thread_default(context_);

  if (!CallSession("Start", nullptr, &why)) return Stop(), error = "GNOME did not start the session: " + why, false;
  started_ = true;
  const auto until = std::chrono::steady_clock::now() + kStreamWait;
  while (node_ == 0 && !closed_ && std::chrono::steady_clock::now() < until) {
    g_main_context_iteration(context_, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (node_ == 0) return Stop(), error = "GNOME started no screen stream", false;

  if (GVariant* parameters = Property(bus_, kScreenCastBus, streamPath_, kScreenCastStream, "Parameters", &why)) {
    gint32 x = 0, y = 0, w = 0, h = 0;
    g_variant_lookup(parameters, "position", "(ii)", &x, &y);
    g_variant_lookup(parameters, "size", "(ii)", &w, &h);
    area_ = {x, y, x + w, y + h};
    g_variant_unref(parameters);
  }

  // The warm-up: motion to the monitor's middle and a lone Shift, so both
  // virtual devices exist before the first event that counts.
  PointerMotionAbsolute(area_.width() / 2.0, area_.height() / 2.0);
  KeyboardKeycode(kKeyLeftShift, true);
  KeyboardKeycode(kKeyLeftShift, false);
  std::this_thread::sleep_for(kInputWarmUp);
  return true;
}

bool MutterRemoteSession::Running() const {
  while (g_main_context_iteration(context_, FALSE)) {
  }
  return started_ && !closed_;
}

void MutterRemoteSession::Stop() {
  if (bus_ == nullptr) return;
  if (started_ && !closed_) CallSession("Stop", nullptr);
  if (streamAddedSubscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_, streamAddedSubscription_);
  if (closedSubscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_, closedSubscription_);
  while (g_main_context_iteration(context_, FALSE)) {
  }
  g_object_unref(bus_);
  bus_ = nullptr;
  streamAddedSubscription_ = closedSubscription_ = 0;
  sessionPath_.clear();
  streamPath_.clear();
  node_ = 0;
  started_ = false;
  closed_ = false;
}

bool MutterRemoteSession::CallSession(const char* method, GVariant* args, std::string* error) const {
  if (bus_ == nullptr || sessionPath_.empty()) return false;
  GVariant* reply = Call(bus_, kRemoteDesktopBus, sessionPath_, kRemoteDesktopSession, method, args, nullptr, error);
  if (reply == nullptr) return false;
  g_variant_unref(reply);
  return true;
}

void MutterRemoteSession::PointerMotionAbsolute(double x, double y) {
  CallSession("NotifyPointerMotionAbsolute", g_variant_new("(sdd)", streamPath_.c_str(), x, y));
}

void MutterRemoteSession::PointerButton(int32_t evdev_button, bool pressed) {
  CallSession("NotifyPointerButton", g_variant_new("(ib)", evdev_button, pressed));
}

void MutterRemoteSession::KeyboardKeycode(int32_t evdev_key, bool pressed) {
  CallSession("NotifyKeyboardKeycode", g_variant_new("(ub)", static_cast<guint32>(evdev_key), pressed));
}

}  // namespace karvelo
