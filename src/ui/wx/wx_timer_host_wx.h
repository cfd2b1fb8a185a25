#pragma once
#include <functional>
#include <map>
#include <memory>

#include <wx/timer.h>

#include "platform/timer_host.h"

namespace karvelo {

// Window timers by their fixed identifiers, on wxTimer: a timer repeats until
// killed, and setting one that runs restarts it with the new period. Every
// firing goes to the handler on the user-interface thread.
class WxTimerHost final : public TimerHost {
 public:
  explicit WxTimerHost(std::function<void(int id)> handler);
  ~WxTimerHost() override;

  void SetTimer(int id, uint32_t periodMs) override;
  void KillTimer(int id) override;
  bool IsRunning(int id) const;

 private:
  class Timer;

  std::function<void(int)> handler_;
  std::map<int, std::unique_ptr<Timer>> timers_;
};

}  // namespace karvelo
