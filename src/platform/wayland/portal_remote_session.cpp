#include "platform/wayland/portal_remote_session.h"

#include <gio/gunixfdlist.h>
#include <unistd.h>

#include <utility>

#include "platform/wayland/portal_request.h"

namespace karvelo {
namespace {

constexpr const char* kRemoteDesktop = "org.freedesktop.portal.RemoteDesktop";
constexpr const char* kScreenCast = "org.freedesktop.portal.ScreenCast";
constexpr const char* kSession = "org.freedesktop.portal.Session";

constexpr uint32_t kKeyboard = 1;
constexpr uint32_t kPointer = 2;
constexpr uint32_t kMonitor = 1;
// Kept until the user revokes it, across restarts of the desktop.
constexpr uint32_t kPersistUntilRevoked = 2;
// RemoteDesktop keeps permissions itself from this version on; before it only
// the screen-cast selection can carry a restore token.
constexpr uint32_t kRemoteDesktopPersistsFrom = 2;

constexpr const char* kNoPortal =
    "Screen sharing needs the desktop portal (xdg-desktop-portal), which is not running";

void OnSessionClosed(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant*, gpointer data) {
  *static_cast<bool*>(data) = false;
}

void AddPersistence(GVariantBuilder& options, const std::string& restoreToken) {
  g_variant_builder_add(&options, "{sv}", "persist_mode", g_variant_new_uint32(kPersistUntilRevoked));
  if (!restoreToken.empty())
    g_variant_builder_add(&options, "{sv}", "restore_token", g_variant_new_string(restoreToken.c_str()));
}

// The "size" and "position" of the first stream; false when none was shared.
bool ReadFirstStream(GVariant* results, uint32_t& node, WindowRect& area) {
  GVariant* streams = g_variant_lookup_value(results, "streams", G_VARIANT_TYPE("a(ua{sv})"));
  if (streams == nullptr) return false;
  const bool any = g_variant_n_children(streams) > 0;
  if (any) {
    GVariant* properties = nullptr;
    g_variant_get_child(streams, 0, "(u@a{sv})", &node, &properties);
    int32_t x = 0, y = 0, width = 0, height = 0;
    g_variant_lookup(properties, "position", "(ii)", &x, &y);
    g_variant_lookup(properties, "size", "(ii)", &width, &height);
    area = {x, y, x + width, y + height};
    g_variant_unref(properties);
  }
  g_variant_unref(streams);
  return any;
}

}  // namespace

PortalRemoteSession::PortalRemoteSession(Options options) : options_(std::move(options)) {}

bool PortalRemoteSession::Offered(const std::string& busAddress) {
  PortalConnection portal(busAddress);
  if (!portal.Connected()) return false;
  const auto busAnswer = [&](const char* method, GVariant* parameters, const GVariantType* type) {
    return g_dbus_connection_call_sync(portal.Bus(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", method, parameters, type, G_DBUS_CALL_FLAGS_NONE, -1,
                                       nullptr, nullptr);
  };
  bool offered = false;
  if (GVariant* owned = busAnswer("NameHasOwner", g_variant_new("(s)", kPortalBusName), G_VARIANT_TYPE("(b)"))) {
    gboolean has = FALSE;
    g_variant_get(owned, "(b)", &has);
    offered = has;
    g_variant_unref(owned);
  }
  // Not running yet, but started by the bus on the first call.
  GVariant* names = offered ? nullptr : busAnswer("ListActivatableNames", nullptr, G_VARIANT_TYPE("(as)"));
  if (names != nullptr) {
    GVariantIter* iter = nullptr;
    g_variant_get(names, "(as)", &iter);
    const char* name = nullptr;
    while (!offered && g_variant_iter_next(iter, "&s", &name)) offered = g_str_equal(name, kPortalBusName);
    g_variant_iter_free(iter);
    g_variant_unref(names);
  }
  return offered;
}

PortalRemoteSession::~PortalRemoteSession() { Close(); }

bool PortalRemoteSession::Fail(std::string& error, std::string text) {
  error = std::move(text);
  Close();
  return false;
}

bool PortalRemoteSession::Start(std::string& error) {
  Close();
  portal_ = std::make_unique<PortalConnection>(options_.busAddress);
  if (!portal_->Connected()) return Fail(error, "No session bus for screen sharing: " + portal_->ConnectError());

  // The version answers whether a portal is there at all.
  std::string callError;
  bool missing = false;
  GVariant* version = portal_->Call("org.freedesktop.DBus.Properties", "Get",
                                    g_variant_new("(ss)", kRemoteDesktop, "version"), G_VARIANT_TYPE("(v)"),
                                    callError, &missing);
  if (version == nullptr) return Fail(error, missing ? kNoPortal : "Screen-sharing portal error: " + callError);
  GVariant* boxed = nullptr;
  g_variant_get(version, "(v)", &boxed);
  const uint32_t remoteDesktopVersion = g_variant_is_of_type(boxed, G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(boxed) : 1;
  g_variant_unref(boxed);
  g_variant_unref(version);
  const bool devicesPersist = remoteDesktopVersion >= kRemoteDesktopPersistsFrom;

  // Each step's reply to a text for the user; true when granted.
  const auto granted = [&](const PortalReply& reply, const char* step) {
    switch (reply.outcome) {
      case PortalReply::Outcome::Granted:
        return true;
      case PortalReply::Outcome::Cancelled:
        error = "Screen sharing was not allowed: Karvelo cannot see the game";
        break;
      case PortalReply::Outcome::Failed:
        error = std::string("The desktop refused screen sharing (") + step + ")";
        break;
      case PortalReply::Outcome::TimedOut:
        error = std::string("The screen-sharing portal did not answer (") + step + ")";
        break;
      case PortalReply::Outcome::CallFailed:
        error = reply.serviceMissing ? kNoPortal : "Screen-sharing portal error: " + reply.callError;
        break;
    }
    Close();
    return false;
  };

  {
    const std::string token = portal_->NewToken("karvelo");
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    g_variant_builder_add(&options, "{sv}", "session_handle_token",
                          g_variant_new_string(portal_->NewToken("karvelo_session").c_str()));
    PortalReply reply = portal_->Request(kRemoteDesktop, "CreateSession", g_variant_new("(a{sv})", &options), token,
                                         options_.stepTimeoutMs);
    if (!granted(reply, "create session")) return false;
    const char* handle = nullptr;
    if (!g_variant_lookup(reply.results, "session_handle", "&s", &handle))
      return Fail(error, "The screen-sharing portal opened no session");
    sessionHandle_ = handle;
  }
  closedSubscription_ = [&] {
    g_main_context_push_thread_default(portal_->Context());
    const guint id = g_dbus_connection_signal_subscribe(portal_->Bus(), nullptr, kSession, "Closed",
                                                        sessionHandle_.c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                        OnSessionClosed, &running_, nullptr);
    g_main_context_pop_thread_default(portal_->Context());
    return id;
  }();
  // Selects the devices, then the monitor. The one of them that carries the
  // persistence options is asked again without them when the portal refuses
  // them: several portals keep no permission for sessions with remote input.
  const auto select = [&](const char* interface, const char* method, bool persists, const char* step) {
    for (bool withPersistence : {persists, false}) {
      const std::string token = portal_->NewToken("karvelo");
      GVariantBuilder options;
      g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
      g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
      if (interface == kRemoteDesktop) {
        g_variant_builder_add(&options, "{sv}", "types", g_variant_new_uint32(kKeyboard | kPointer));
      } else {
        g_variant_builder_add(&options, "{sv}", "types", g_variant_new_uint32(kMonitor));
        g_variant_builder_add(&options, "{sv}", "multiple", g_variant_new_boolean(FALSE));
      }
      if (withPersistence) AddPersistence(options, options_.restoreToken);
      PortalReply reply = portal_->Request(interface, method,
                                           g_variant_new("(oa{sv})", sessionHandle_.c_str(), &options), token,
                                           options_.stepTimeoutMs);
      if (withPersistence && reply.invalidArgument) continue;
      return granted(reply, step);
    }
    return false;
  };
  if (!select(kRemoteDesktop, "SelectDevices", devicesPersist, "select devices")) return false;
  if (!select(kScreenCast, "SelectSources", !devicesPersist, "select monitor")) return false;
  {
    // The share dialog, when one is shown, belongs to this step.
    const std::string token = portal_->NewToken("karvelo");
    GVariantBuilder options;
    g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    PortalReply reply = portal_->Request(kRemoteDesktop, "Start",
                                         g_variant_new("(osa{sv})", sessionHandle_.c_str(), "", &options), token,
                                         options_.approvalTimeoutMs);
    if (!granted(reply, "start")) return false;
    if (!ReadFirstStream(reply.results, streamNode_, streamArea_))
      return Fail(error, "The desktop shared no monitor");
    const char* restoreToken = nullptr;
    if (g_variant_lookup(reply.results, "restore_token", "&s", &restoreToken)) newRestoreToken_ = restoreToken;
  }
  {
    GUnixFDList* fds = nullptr;
    GError* callError = nullptr;
    GVariant* result = g_dbus_connection_call_with_unix_fd_list_sync(
        portal_->Bus(), kPortalBusName, kPortalObjectPath, kScreenCast, "OpenPipeWireRemote",
        g_variant_new("(oa{sv})", sessionHandle_.c_str(), nullptr), G_VARIANT_TYPE("(h)"), G_DBUS_CALL_FLAGS_NONE,
        options_.stepTimeoutMs, nullptr, &fds, nullptr, &callError);
    if (result == nullptr) {
      g_dbus_error_strip_remote_error(callError);
      const std::string text = std::string("Screen-sharing portal error: ") + callError->message;
      g_clear_error(&callError);
      return Fail(error, text);
    }
    int32_t index = -1;
    g_variant_get(result, "(h)", &index);
    g_variant_unref(result);
    pipeWireFd_ = fds != nullptr ? g_unix_fd_list_get(fds, index, &callError) : -1;
    g_clear_error(&callError);
    if (fds != nullptr) g_object_unref(fds);
    if (pipeWireFd_ < 0) return Fail(error, "The screen-sharing portal gave no PipeWire connection");
  }
  running_ = true;
  if (!newRestoreToken_.empty() && options_.keepRestoreToken) options_.keepRestoreToken(newRestoreToken_);
  return true;
}

bool PortalRemoteSession::Running() const {
  if (portal_ != nullptr) portal_->Dispatch();
  return running_;
}

void PortalRemoteSession::Notify(const char* method, void* parameters) {
  // No reply is awaited: the events go out in order on the one connection.
  g_dbus_connection_call(portal_->Bus(), kPortalBusName, kPortalObjectPath, kRemoteDesktop, method,
                         static_cast<GVariant*>(parameters), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr,
                         nullptr);
}

void PortalRemoteSession::PointerMotionAbsolute(double x, double y) {
  if (!running_) return;
  Notify("NotifyPointerMotionAbsolute",
         g_variant_new("(oa{sv}udd)", sessionHandle_.c_str(), nullptr, streamNode_, x, y));
}

void PortalRemoteSession::PointerButton(int32_t evdev_button, bool pressed) {
  if (!running_) return;
  Notify("NotifyPointerButton",
         g_variant_new("(oa{sv}iu)", sessionHandle_.c_str(), nullptr, evdev_button, pressed ? 1u : 0u));
}

void PortalRemoteSession::KeyboardKeycode(int32_t evdev_key, bool pressed) {
  if (!running_) return;
  Notify("NotifyKeyboardKeycode",
         g_variant_new("(oa{sv}iu)", sessionHandle_.c_str(), nullptr, evdev_key, pressed ? 1u : 0u));
}

void PortalRemoteSession::Close() {
  running_ = false;
  if (pipeWireFd_ >= 0) close(std::exchange(pipeWireFd_, -1));
  if (portal_ == nullptr) return;
  if (closedSubscription_ != 0) g_dbus_connection_signal_unsubscribe(portal_->Bus(), std::exchange(closedSubscription_, 0));
  if (!sessionHandle_.empty()) {
    g_dbus_connection_call(portal_->Bus(), kPortalBusName, sessionHandle_.c_str(), kSession, "Close", nullptr,
                           nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    sessionHandle_.clear();
  }
  portal_.reset();
}

}  // namespace karvelo
