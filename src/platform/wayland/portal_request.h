#pragma once
#include <gio/gio.h>

#include <string>

namespace karvelo {

// The portals answer a request method twice: the call returns the path of a
// request object at once, and the outcome comes later as that object's
// Response signal (0 granted, 1 cancelled by the user, 2 failed). The path is
// known in advance from our bus name and a handle token, so the signal is
// subscribed to before the call and cannot be missed.
struct PortalReply {
  enum class Outcome { Granted, Cancelled, Failed, TimedOut, CallFailed };
  Outcome outcome = Outcome::CallFailed;
  GVariant* results = nullptr;  // a{sv} when Granted (owned)
  std::string callError;        // the D-Bus error of a CallFailed call
  bool serviceMissing = false;  // CallFailed because no portal owns the name
  bool invalidArgument = false; // CallFailed because the portal refused an option

  PortalReply() = default;
  PortalReply(PortalReply&& other) noexcept;
  PortalReply& operator=(PortalReply&&) = delete;
  PortalReply(const PortalReply&) = delete;
  ~PortalReply();
};

inline constexpr const char* kPortalBusName = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalObjectPath = "/org/freedesktop/portal/desktop";

// One connection to the portals with its own main context, so waiting for a
// Response never runs the application's event handlers.
class PortalConnection {
 public:
  // busAddress empty: the session bus.
  explicit PortalConnection(const std::string& busAddress);
  ~PortalConnection();
  PortalConnection(const PortalConnection&) = delete;
  PortalConnection& operator=(const PortalConnection&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  const std::string& ConnectError() const { return connectError_; }
  GDBusConnection* Bus() const { return connection_; }
  GMainContext* Context() const { return context_; }

  // A fresh handle token and the request path the portal will use for it.
  std::string NewToken(const char* prefix);
  std::string RequestPath(const std::string& token) const;

  // Calls `method` of `interface` with `parameters` (floating, consumed),
  // whose options carry `token` as "handle_token", then waits up to
  // timeoutMs for the request's Response.
  PortalReply Request(const char* interface, const char* method, GVariant* parameters, const std::string& token,
                      int timeoutMs);
  // A plain call answered at once; nullptr with `error` set on failure.
  GVariant* Call(const char* interface, const char* method, GVariant* parameters, const GVariantType* replyType,
                 std::string& error, bool* serviceMissing = nullptr);
  // Handles what has arrived without waiting.
  void Dispatch();

 private:
  GMainContext* context_ = nullptr;
  GDBusConnection* connection_ = nullptr;
  std::string connectError_;
  unsigned tokenCounter_ = 0;
};

}  // namespace karvelo
