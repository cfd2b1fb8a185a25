#pragma once
#include <functional>

#include "platform/timer_host.h"

struct HWND__;

namespace karvelo {

// Window timers by their fixed identifiers, on SetTimer with a message-only
// window of its own: a timer repeats until killed, and setting one that runs
// restarts it with the new period. Every firing reaches the handler through
// the creating thread's message loop (the user-interface thread), which must
// also be the thread that sets, kills and destroys.
class Win32TimerHost final : public TimerHost {
 public:
  explicit Win32TimerHost(std::function<void(int id)> handler);
  ~Win32TimerHost() override;
  Win32TimerHost(const Win32TimerHost&) = delete;
  Win32TimerHost& operator=(const Win32TimerHost&) = delete;

  void SetTimer(int id, uint32_t periodMs) override;
  void KillTimer(int id) override;

 private:
  std::function<void(int)> handler_;
  HWND__* window_ = nullptr;
};

}  // namespace karvelo
