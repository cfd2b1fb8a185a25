#include "platform/fake/virtual_timer_host.h"

#include <algorithm>

namespace karvelo {

VirtualTimerHost::VirtualTimerHost(ManualClock& clock) : clock_(clock), lastTick_(clock.TickCount()) {}

void VirtualTimerHost::Sync() {
  const uint32_t tick = clock_.TickCount();
  now_ += static_cast<uint32_t>(tick - lastTick_);
  lastTick_ = tick;
}

uint64_t VirtualTimerHost::Now() {
  Sync();
  return now_;
}

void VirtualTimerHost::SetTimer(int id, uint32_t periodMs) {
  Sync();
  // A zero period would fire forever without time passing.
  periodMs = std::max<uint32_t>(periodMs, 1);
  timers_[id] = Timer{periodMs, now_ + periodMs, nextOrder_++};
}

void VirtualTimerHost::KillTimer(int id) { timers_.erase(id); }

std::optional<uint32_t> VirtualTimerHost::Period(int id) const {
  auto it = timers_.find(id);
  if (it == timers_.end()) return std::nullopt;
  return it->second.period;
}

std::optional<uint64_t> VirtualTimerHost::DueIn(int id) {
  Sync();
  auto it = timers_.find(id);
  if (it == timers_.end()) return std::nullopt;
  return it->second.due > now_ ? it->second.due - now_ : 0;
}

void VirtualTimerHost::Advance(uint32_t ms) {
  Sync();
  const uint64_t end = now_ + ms;
  for (;;) {
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
      return a.second.due != b.second.due ? a.second.due < b.second.due : a.second.order < b.second.order;
    });
    if (next == timers_.end() || next->second.due > end) break;
    if (next->second.due > now_) {
      clock_.Advance(static_cast<uint32_t>(next->second.due - now_));
      Sync();
    }
    // The next firing counts from this one; the handler may kill or reset it.
    const int id = next->first;
    next->second.due = now_ + next->second.period;
    firings_.push_back({now_, id});
    if (handler_) handler_(id);
    Sync();
  }
  if (end > now_) {
    clock_.Advance(static_cast<uint32_t>(end - now_));
    Sync();
  }
}

}  // namespace karvelo
