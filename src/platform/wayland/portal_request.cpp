#include "platform/wayland/portal_request.h"

#include <utility>

namespace karvelo {
namespace {

constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";

struct ResponseWait {
  bool answered = false;
  bool timedOut = false;
  uint32_t code = 2;
  GVariant* results = nullptr;
};

void OnResponse(GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters,
                gpointer data) {
  auto* wait = static_cast<ResponseWait*>(data);
  if (wait->answered) return;
  wait->answered = true;
  g_variant_get(parameters, "(u@a{sv})", &wait->code, &wait->results);
}

gboolean OnTimeout(gpointer data) {
  static_cast<ResponseWait*>(data)->timedOut = true;
  return G_SOURCE_REMOVE;
}

bool IsServiceMissing(const GError* error) {
  return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_INTERFACE) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT);
}

bool IsInvalidArgument(const GError* error) {
  gchar* name = g_dbus_error_get_remote_error(error);
  const bool invalid = name != nullptr && g_str_equal(name, "org.freedesktop.portal.Error.InvalidArgument");
  g_free(name);
  return invalid;
}

std::string MessageOf(GError* error) {
  if (error == nullptr) return "unknown error";
  g_dbus_error_strip_remote_error(error);
  return error->message;
}

}  // namespace

PortalReply::PortalReply(PortalReply&& other) noexcept
    : outcome(other.outcome),
      results(std::exchange(other.results, nullptr)),
      callError(std::move(other.callError)),
      serviceMissing(other.serviceMissing),
      invalidArgument(other.invalidArgument) {}

PortalReply::~PortalReply() {
  if (results != nullptr) g_variant_unref(results);
}

PortalConnection::PortalConnection(const std::string& busAddress) : context_(g_main_context_new()) {
  GError* error = nullptr;
  gchar* address = busAddress.empty() ? g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error)
                                      : g_strdup(busAddress.c_str());
  if (address != nullptr) {
    // A private connection: its signals are dispatched in our own context only.
    g_main_context_push_thread_default(context_);
    connection_ = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    g_main_context_pop_thread_default(context_);
    g_free(address);
  }
  if (connection_ == nullptr) connectError_ = MessageOf(error);
  if (connection_ != nullptr) g_dbus_connection_set_exit_on_close(connection_, FALSE);
  g_clear_error(&error);
}

PortalConnection::~PortalConnection() {
  if (connection_ != nullptr) {
    g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
  }
  Dispatch();
  g_main_context_unref(context_);
}

std::string PortalConnection::NewToken(const char* prefix) {
  return std::string(prefix) + std::to_string(++tokenCounter_);
}

std::string PortalConnection::RequestPath(const std::string& token) const {
  // ":1.42" becomes "1_42".
  std::string sender = g_dbus_connection_get_unique_name(connection_);
  if (!sender.empty() && sender.front() == ':') sender.erase(0, 1);
  for (char& c : sender) {
    if (c == '.') c = '_';
  }
  return std::string(kPortalObjectPath) + "/request/" + sender + "/" + token;
}

PortalReply PortalConnection::Request(const char* interface, const char* method, GVariant* parameters,
                                      const std::string& token, int timeoutMs) {
  PortalReply reply;
  g_variant_ref_sink(parameters);
  ResponseWait wait;
  g_main_context_push_thread_default(context_);
  const guint subscription = g_dbus_connection_signal_subscribe(
      connection_, nullptr, kRequestInterface, "Response", RequestPath(token).c_str(), nullptr,
      G_DBUS_SIGNAL_FLAGS_NONE, OnResponse, &wait, nullptr);
  g_main_context_pop_thread_default(context_);

  GError* error = nullptr;
  GVariant* handle = g_dbus_connection_call_sync(connection_, kPortalBusName, kPortalObjectPath, interface, method,
                                                 parameters, G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE,
                                                 timeoutMs, nullptr, &error);
  g_variant_unref(parameters);
  if (handle == nullptr) {
    reply.serviceMissing = IsServiceMissing(error);
    reply.invalidArgument = IsInvalidArgument(error);
    reply.callError = MessageOf(error);
    g_clear_error(&error);
  } else {
    g_variant_unref(handle);
    GSource* timer = g_timeout_source_new(static_cast<guint>(timeoutMs));
    g_source_set_callback(timer, OnTimeout, &wait, nullptr);
    g_source_attach(timer, context_);
    while (!wait.answered && !wait.timedOut) g_main_context_iteration(context_, TRUE);
    g_source_destroy(timer);
    g_source_unref(timer);
    if (!wait.answered) {
      reply.outcome = PortalReply::Outcome::TimedOut;
    } else if (wait.code == 0) {
      reply.outcome = PortalReply::Outcome::Granted;
      reply.results = std::exchange(wait.results, nullptr);
    } else {
      reply.outcome = wait.code == 1 ? PortalReply::Outcome::Cancelled : PortalReply::Outcome::Failed;
    }
  }
  g_dbus_connection_signal_unsubscribe(connection_, subscription);
  if (wait.results != nullptr) g_variant_unref(wait.results);
  return reply;
}

GVariant* PortalConnection::Call(const char* interface, const char* method, GVariant* parameters,
                                 const GVariantType* replyType, std::string& error, bool* serviceMissing) {
  GError* callError = nullptr;
  GVariant* result = g_dbus_connection_call_sync(connection_, kPortalBusName, kPortalObjectPath, interface, method,
                                                 parameters, replyType, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                                                 &callError);
  if (result == nullptr) {
    if (serviceMissing != nullptr) *serviceMissing = IsServiceMissing(callError);
    error = MessageOf(callError);
    g_clear_error(&callError);
  }
  return result;
}

void PortalConnection::Dispatch() {
  while (g_main_context_iteration(context_, FALSE)) {
  }
}

}  // namespace karvelo
