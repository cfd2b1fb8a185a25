#include "fake_portal.h"

#include <gio/gunixfdlist.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace karvelo::test {
namespace {

constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.portal.RemoteDesktop">
    <method name="CreateSession"><arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
    <method name="SelectDevices"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="o" direction="out"/></method>
    <method name="Start"><arg type="o" direction="in"/><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="o" direction="out"/></method>
    <method name="NotifyPointerMotionAbsolute"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="u" direction="in"/><arg type="d" direction="in"/><arg type="d" direction="in"/></method>
    <method name="NotifyPointerButton"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="i" direction="in"/><arg type="u" direction="in"/></method>
    <method name="NotifyKeyboardKeycode"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="i" direction="in"/><arg type="u" direction="in"/></method>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.portal.ScreenCast">
    <method name="SelectSources"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="o" direction="out"/></method>
    <method name="OpenPipeWireRemote"><arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="h" direction="out"/></method>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.portal.Session">
    <method name="Close"/>
  </interface>
</node>)";

// ":1.7" as the portal writes it into object paths: "1_7".
std::string PathPart(const char* sender) {
  std::string part = sender[0] == ':' ? sender + 1 : sender;
  std::replace(part.begin(), part.end(), '.', '_');
  return part;
}

std::string Option(GVariant* options, const char* key) {
  const char* value = nullptr;
  return g_variant_lookup(options, key, "&s", &value) ? value : "";
}

bool Has(GVariant* options, const char* key) {
  GVariant* value = g_variant_lookup_value(options, key, nullptr);
  if (value != nullptr) g_variant_unref(value);
  return value != nullptr;
}

// The a{sv} among the parameters (every request method has one).
GVariant* OptionsOf(GVariant* parameters) {
  for (gsize i = 0; i < g_variant_n_children(parameters); ++i) {
    GVariant* child = g_variant_get_child_value(parameters, i);
    if (g_variant_is_of_type(child, G_VARIANT_TYPE_VARDICT)) return child;
    g_variant_unref(child);
  }
  return nullptr;
}

void HandleMethod(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* parameters,
                  GDBusMethodInvocation* invocation, gpointer self) {
  static_cast<FakePortal*>(self)->OnMethod(invocation, method, parameters);
}

GVariant* HandleGetProperty(GDBusConnection*, const char*, const char*, const char* interface, const char*,
                            GError**, gpointer self) {
  // ScreenCast is version 4, RemoteDesktop as scripted.
  if (g_str_equal(interface, "org.freedesktop.portal.ScreenCast")) return g_variant_new_uint32(4);
  return g_variant_new_uint32(static_cast<FakePortal*>(self)->RemoteDesktopVersion());
}

}  // namespace

FakePortal::FakePortal(const std::string& busAddress, Script script) : script_(std::move(script)) {
  thread_ = std::thread([this, busAddress] { Run(busAddress); });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return ready_; });
}

FakePortal::~FakePortal() {
  g_main_loop_quit(loop_);
  thread_.join();
  for (Call& call : calls_) g_variant_unref(call.parameters);
}

void FakePortal::Run(std::string busAddress) {
  context_ = g_main_context_new();
  g_main_context_push_thread_default(context_);
  loop_ = g_main_loop_new(context_, FALSE);
  bus_ = g_dbus_connection_new_for_address_sync(
      busAddress.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  static const GDBusInterfaceVTable vtable = {HandleMethod, HandleGetProperty, nullptr, {}};
  for (int i = 0; i < 2; ++i)
    g_dbus_connection_register_object(bus_, "/org/freedesktop/portal/desktop", node->interfaces[i], &vtable, this,
                                      nullptr, nullptr);
  // The session object answers Close; its method calls come to OnMethod too.
  static const GDBusInterfaceVTable sessionTable = {HandleMethod, nullptr, nullptr, {}};
  GVariant* owned = g_dbus_connection_call_sync(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "RequestName",
                                                g_variant_new("(su)", "org.freedesktop.portal.Desktop", 0u),
                                                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  if (owned != nullptr) g_variant_unref(owned);
  sessionInterface_ = node->interfaces[2];
  sessionTable_ = &sessionTable;
  {
    std::lock_guard lock(mutex_);
    ready_ = true;
  }
  changed_.notify_all();
  g_main_loop_run(loop_);
  g_dbus_connection_flush_sync(bus_, nullptr, nullptr);
  g_object_unref(bus_);
  g_dbus_node_info_unref(node);
  g_main_loop_unref(loop_);
  g_main_context_pop_thread_default(context_);
  g_main_context_unref(context_);
}

void FakePortal::OnMethod(GDBusMethodInvocation* invocation, const char* method, GVariant* parameters) {
  {
    std::lock_guard lock(mutex_);
    calls_.push_back({method, g_variant_ref(parameters)});
  }
  changed_.notify_all();
  const std::string name = method;
  if (name.starts_with("Notify") || name == "Close") {
    g_dbus_method_invocation_return_value(invocation, nullptr);
    return;
  }
  const char* sender = g_dbus_method_invocation_get_sender(invocation);
  GVariant* options = OptionsOf(parameters);
  if (name == "OpenPipeWireRemote") {
    int ends[2];
    if (pipe(ends) != 0) {
      g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed", "no pipe");
    } else {
      GUnixFDList* fds = g_unix_fd_list_new_from_array(&ends[0], 1);
      close(ends[1]);
      g_dbus_method_invocation_return_value_with_unix_fd_list(invocation, g_variant_new("(h)", 0), fds);
      g_object_unref(fds);
    }
    if (options != nullptr) g_variant_unref(options);
    return;
  }
  if (script_.refusePersistence && options != nullptr &&
      (Has(options, "persist_mode") || Has(options, "restore_token"))) {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.portal.Error.InvalidArgument",
                                               "Remote desktop sessions cannot persist");
    g_variant_unref(options);
    return;
  }
  const std::string requestPath =
      "/org/freedesktop/portal/desktop/request/" + PathPart(sender) + "/" + Option(options, "handle_token");
  GVariantBuilder results;
  g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
  if (name == "CreateSession") {
    sessionPath_ =
        "/org/freedesktop/portal/desktop/session/" + PathPart(sender) + "/" + Option(options, "session_handle_token");
    g_dbus_connection_register_object(bus_, sessionPath_.c_str(), sessionInterface_, sessionTable_, this, nullptr,
                                      nullptr);
    g_variant_builder_add(&results, "{sv}", "session_handle", g_variant_new_string(sessionPath_.c_str()));
  } else if (name == "Start") {
    GVariantBuilder streams;
    g_variant_builder_init(&streams, G_VARIANT_TYPE("a(ua{sv})"));
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&properties, "{sv}", "position", g_variant_new("(ii)", script_.x, script_.y));
    g_variant_builder_add(&properties, "{sv}", "size", g_variant_new("(ii)", script_.width, script_.height));
    g_variant_builder_add(&streams, "(u@a{sv})", script_.streamNode, g_variant_builder_end(&properties));
    g_variant_builder_add(&results, "{sv}", "streams", g_variant_builder_end(&streams));
    g_variant_builder_add(&results, "{sv}", "devices", g_variant_new_uint32(3));
    if (!script_.restoreToken.empty())
      g_variant_builder_add(&results, "{sv}", "restore_token", g_variant_new_string(script_.restoreToken.c_str()));
  }
  if (options != nullptr) g_variant_unref(options);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", requestPath.c_str()));
  const bool silent = std::find(script_.silent.begin(), script_.silent.end(), name) != script_.silent.end();
  const auto code = script_.responses.find(name);
  GVariant* answer = g_variant_new("(ua{sv})", code == script_.responses.end() ? 0u : code->second, &results);
  g_variant_ref_sink(answer);
  if (!silent)
    g_dbus_connection_emit_signal(bus_, sender, requestPath.c_str(), "org.freedesktop.portal.Request", "Response",
                                  answer, nullptr);
  g_variant_unref(answer);
}

void FakePortal::CloseSession() {
  GSource* idle = g_idle_source_new();
  g_source_set_callback(
      idle,
      [](gpointer self) -> gboolean {
        auto* portal = static_cast<FakePortal*>(self);
        g_dbus_connection_emit_signal(portal->bus_, nullptr, portal->sessionPath_.c_str(),
                                      "org.freedesktop.portal.Session", "Closed",
                                      g_variant_new("(a{sv})", nullptr), nullptr);
        g_dbus_connection_flush_sync(portal->bus_, nullptr, nullptr);
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
  g_source_attach(idle, context_);
  g_source_unref(idle);
}

std::vector<std::string> FakePortal::Methods() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> methods;
  for (const Call& call : calls_) methods.push_back(call.method);
  return methods;
}

GVariant* FakePortal::OptionOf(const std::string& method, const char* key) {
  std::lock_guard lock(mutex_);
  for (const Call& call : calls_) {
    if (call.method != method) continue;
    GVariant* options = OptionsOf(call.parameters);
    if (options == nullptr) return nullptr;
    GVariant* value = g_variant_lookup_value(options, key, nullptr);
    g_variant_unref(options);
    return value;
  }
  return nullptr;
}

std::optional<std::string> FakePortal::StringOption(const std::string& method, const char* key) {
  GVariant* value = OptionOf(method, key);
  if (value == nullptr) return std::nullopt;
  std::optional<std::string> text;
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) text = g_variant_get_string(value, nullptr);
  g_variant_unref(value);
  return text;
}

std::optional<uint32_t> FakePortal::UintOption(const std::string& method, const char* key) {
  GVariant* value = OptionOf(method, key);
  if (value == nullptr) return std::nullopt;
  std::optional<uint32_t> number;
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32)) number = g_variant_get_uint32(value);
  g_variant_unref(value);
  return number;
}

std::string FakePortal::Printed(const std::string& method) {
  std::lock_guard lock(mutex_);
  for (const Call& call : calls_) {
    if (call.method != method) continue;
    gchar* text = g_variant_print(call.parameters, FALSE);
    std::string printed = text;
    g_free(text);
    return printed;
  }
  return {};
}

bool FakePortal::WaitFor(const std::string& method, size_t count) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::seconds(2), [&] {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                             [&](const Call& call) { return call.method == method; })) >= count;
  });
}

}  // namespace karvelo::test
