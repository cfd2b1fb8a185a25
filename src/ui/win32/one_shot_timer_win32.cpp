#include "ui/win32/one_shot_timer_win32.h"

namespace karvelo {

Win32OneShotTimer::~Win32OneShotTimer() { Stop(); }

bool Win32OneShotTimer::Start(uint32_t ms, std::function<void()> run) {
  Stop();
  id_ = SetTimer(nullptr, 0, ms, &Win32OneShotTimer::Fire);
  if (id_ == 0) return false;
  run_ = std::move(run);
  Waiting()[id_] = this;
  return true;
}

void Win32OneShotTimer::Stop() {
  if (id_ != 0) {
    KillTimer(nullptr, id_);
    Waiting().erase(id_);
    id_ = 0;
  }
  run_ = nullptr;
}

void CALLBACK Win32OneShotTimer::Fire(HWND, UINT, UINT_PTR id, DWORD) {
  const auto it = Waiting().find(id);
  if (it == Waiting().end()) {
    KillTimer(nullptr, id);
    return;
  }
  Win32OneShotTimer& timer = *it->second;
  // The function may start the timer again.
  const std::function<void()> run = std::move(timer.run_);
  timer.Stop();
  if (run) run();
}

std::map<UINT_PTR, Win32OneShotTimer*>& Win32OneShotTimer::Waiting() {
  static std::map<UINT_PTR, Win32OneShotTimer*> waiting;
  return waiting;
}

}  // namespace karvelo
