#pragma once
#include <windows.h>

#include <map>

#include "platform/one_shot_timer.h"

namespace karvelo {

// OneShotTimer on a thread timer (SetTimer without a window): its WM_TIMER is
// dispatched by the user-interface thread's message loop to a callback.
class Win32OneShotTimer final : public OneShotTimer {
 public:
  Win32OneShotTimer() = default;
  ~Win32OneShotTimer() override;
  Win32OneShotTimer(const Win32OneShotTimer&) = delete;
  Win32OneShotTimer& operator=(const Win32OneShotTimer&) = delete;

  bool Start(uint32_t ms, std::function<void()> run) override;
  void Stop() override;

 private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD);
  // The timers waiting to fire, by the identifier the system gave them.
  static std::map<UINT_PTR, Win32OneShotTimer*>& Waiting();

  UINT_PTR id_ = 0;
  std::function<void()> run_;
};

}  // namespace karvelo
