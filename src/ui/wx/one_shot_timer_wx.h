#pragma once
#include <wx/timer.h>

#include "platform/one_shot_timer.h"

namespace karvelo {

// OneShotTimer on a wxTimer of the user-interface thread's event loop.
class WxOneShotTimer final : public OneShotTimer, private wxTimer {
 public:
  bool Start(uint32_t ms, std::function<void()> run) override;
  void Stop() override;

 private:
  void Notify() override;

  std::function<void()> run_;
};

}  // namespace karvelo
