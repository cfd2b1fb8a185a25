#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/wayland/remote_session.h"

namespace karvelo {

class PortalConnection;

// A remote session through the desktop portals (org.freedesktop.portal
// RemoteDesktop and ScreenCast), as any desktop that ships
// xdg-desktop-portal offers it to ordinary programs. One session carries both
// the pointer and keyboard devices and one monitor's stream. The user
// approves it in the desktop's share dialog; the portal then hands out a
// restore token with which the next session starts without asking again
// (where the portal keeps such permissions).
class PortalRemoteSession final : public RemoteSession {
 public:
  struct Options {
    std::string busAddress;      // empty: the session bus
    std::string restoreToken;    // from the last session; empty: none yet
    int stepTimeoutMs = 30000;   // answers that need no user
    int approvalTimeoutMs = 300000;  // the share dialog's answer
    // Called with the token a started session returns, for the next start.
    std::function<void(const std::string&)> keepRestoreToken;
  };

  explicit PortalRemoteSession(Options options);

  // True when the bus has the portal service, running or to be started on
  // demand. busAddress empty: the session bus.
  static bool Offered(const std::string& busAddress = "");
  ~PortalRemoteSession() override;
  PortalRemoteSession(const PortalRemoteSession&) = delete;
  PortalRemoteSession& operator=(const PortalRemoteSession&) = delete;

  bool Start(std::string& error) override;
  bool Running() const override;
  int PipeWireFd() const override { return pipeWireFd_; }
  uint32_t StreamNode() const override { return streamNode_; }
  WindowRect StreamArea() const override { return streamArea_; }
  void PointerMotionAbsolute(double x, double y) override;
  void PointerButton(int32_t evdev_button, bool pressed) override;
  void KeyboardKeycode(int32_t evdev_key, bool pressed) override;

  // The token the started session returned (empty when the portal gave none).
  const std::string& RestoreToken() const { return newRestoreToken_; }

 private:
  bool Fail(std::string& error, std::string text);
  void Notify(const char* method, void* parameters);
  void Close();

  Options options_;
  std::unique_ptr<PortalConnection> portal_;
  std::string sessionHandle_;
  unsigned closedSubscription_ = 0;
  bool running_ = false;
  int pipeWireFd_ = -1;
  uint32_t streamNode_ = 0;
  WindowRect streamArea_{};
  std::string newRestoreToken_;
};

}  // namespace karvelo
