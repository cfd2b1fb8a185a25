#pragma once
#include <gio/gio.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace karvelo::test {

// A stand-in for xdg-desktop-portal on a private bus: it owns the portal's
// name, answers RemoteDesktop and ScreenCast request methods with a request
// path and then a Response signal as its script says, and records every call.
// It runs its own thread and main context, as the real service is another
// process.
class FakePortal {
 public:
  struct Script {
    uint32_t remoteDesktopVersion = 1;
    // Response code per request method (0 granted, 1 cancelled, 2 failed);
    // methods not listed are granted.
    std::map<std::string, uint32_t> responses;
    // Request methods answered with a request path but never a Response.
    std::vector<std::string> silent;
    std::string restoreToken = "token-new";  // returned by Start; empty: none
    // Selections that ask for persistence fail with InvalidArgument, as GNOME
    // and KDE refuse it on sessions with remote input.
    bool refusePersistence = false;
    uint32_t streamNode = 47;
    int32_t x = 1280, y = 0, width = 1920, height = 1080;  // the shared monitor
  };

  struct Call {
    std::string method;
    GVariant* parameters;  // owned
  };

  FakePortal(const std::string& busAddress, Script script);
  ~FakePortal();
  FakePortal(const FakePortal&) = delete;
  FakePortal& operator=(const FakePortal&) = delete;

  // Method names in the order they arrived.
  std::vector<std::string> Methods();
  // A string or uint32 option of the first call of `method`, if it had one.
  std::optional<std::string> StringOption(const std::string& method, const char* key);
  std::optional<uint32_t> UintOption(const std::string& method, const char* key);
  // The parameters of the first call of `method`, printed; empty when none came.
  std::string Printed(const std::string& method);
  // Waits until `method` arrived `count` times; false after two seconds.
  bool WaitFor(const std::string& method, size_t count = 1);
  // The desktop ends the session (the user stopped sharing).
  void CloseSession();

  // Handlers called on the fake's thread.
  uint32_t RemoteDesktopVersion() const { return script_.remoteDesktopVersion; }
  void OnMethod(GDBusMethodInvocation* invocation, const char* method, GVariant* parameters);

 private:
  void Run(std::string busAddress);
  GVariant* OptionOf(const std::string& method, const char* key);

  Script script_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* bus_ = nullptr;
  std::string sessionPath_;
  GDBusInterfaceInfo* sessionInterface_ = nullptr;
  const GDBusInterfaceVTable* sessionTable_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ready_ = false;
  std::vector<Call> calls_;
  std::thread thread_;
};

}  // namespace karvelo::test
