#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/fake/manual_clock.h"
#include "platform/timer_host.h"

namespace karvelo {

// Window timers on a virtual clock: a test says "advance 1204 ms" and every
// timer that falls due on the way fires, in order, with the clock standing at
// its firing time. A handler may move the clock itself (a handler that takes
// time) or advance the host again (a nested message pump).
//
// Like window timers, a timer repeats until killed, its next firing counts
// from the firing just handled, and firings missed while a handler ran are
// merged into one.
class VirtualTimerHost final : public TimerHost {
 public:
  struct Firing {
    uint64_t at;  // milliseconds since the host was made
    int id;
    friend bool operator==(const Firing&, const Firing&) = default;
  };

  explicit VirtualTimerHost(ManualClock& clock);

  // Receives every firing.
  void SetHandler(std::function<void(int id)> handler) { handler_ = std::move(handler); }

  void SetTimer(int id, uint32_t periodMs) override;
  void KillTimer(int id) override;

  // Moves the clock ms forward, firing what falls due up to and including the end.
  void Advance(uint32_t ms);
  // Milliseconds since the host was made (follows the clock).
  uint64_t Now();

  bool IsSet(int id) const { return timers_.count(id) != 0; }
  // The period a set timer runs with.
  std::optional<uint32_t> Period(int id) const;
  // Milliseconds from now to the timer's next firing.
  std::optional<uint64_t> DueIn(int id);

  const std::vector<Firing>& Firings() const { return firings_; }
  void ClearFirings() { firings_.clear(); }

 private:
  struct Timer {
    uint32_t period;
    uint64_t due;
    uint64_t order;  // equal due times fire in the order the timers were set
  };

  void Sync();

  ManualClock& clock_;
  std::function<void(int)> handler_;
  std::map<int, Timer> timers_;
  std::vector<Firing> firings_;
  uint64_t now_ = 0;
  uint32_t lastTick_;
  uint64_t nextOrder_ = 0;
};

}  // namespace karvelo
