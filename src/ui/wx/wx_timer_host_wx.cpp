#include "ui/wx/wx_timer_host_wx.h"

namespace karvelo {

class WxTimerHost::Timer final : public wxTimer {
 public:
  Timer(int id, const std::function<void(int)>& handler) : id_(id), handler_(handler) {}
  void Notify() override { handler_(id_); }

 private:
  int id_;
  const std::function<void(int)>& handler_;
};

WxTimerHost::WxTimerHost(std::function<void(int id)> handler) : handler_(std::move(handler)) {}

WxTimerHost::~WxTimerHost() {
  for (auto& [id, timer] : timers_) timer->Stop();
}

void WxTimerHost::SetTimer(int id, uint32_t periodMs) {
  auto& timer = timers_[id];
  if (!timer) timer = std::make_unique<Timer>(id, handler_);
  timer->Start(static_cast<int>(periodMs), wxTIMER_CONTINUOUS);
}

void WxTimerHost::KillTimer(int id) {
  const auto it = timers_.find(id);
  if (it != timers_.end()) it->second->Stop();
}

bool WxTimerHost::IsRunning(int id) const {
  const auto it = timers_.find(id);
  return it != timers_.end() && it->second->IsRunning();
}

}  // namespace karvelo
