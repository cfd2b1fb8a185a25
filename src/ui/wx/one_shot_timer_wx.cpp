#include "ui/wx/one_shot_timer_wx.h"

namespace karvelo {

bool WxOneShotTimer::Start(uint32_t ms, std::function<void()> run) {
  run_ = std::move(run);
  if (wxTimer::StartOnce(static_cast<int>(ms))) return true;
  run_ = nullptr;
  return false;
}

void WxOneShotTimer::Stop() {
  wxTimer::Stop();
  run_ = nullptr;
}

void WxOneShotTimer::Notify() {
  // The function may start the timer again.
  const std::function<void()> run = std::move(run_);
  run_ = nullptr;
  if (run) run();
}

}  // namespace karvelo
