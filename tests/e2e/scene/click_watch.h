#pragma once
#include <chrono>
#include <vector>

struct _XDisplay;

namespace karvelo::e2e {

// Hears every mouse button press on the X display, whoever sends it (the
// input extension's raw events at the root window), and tells when each
// arrived. Own connection; one thread.
class ClickWatch {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  ClickWatch();
  ~ClickWatch();
  ClickWatch(const ClickWatch&) = delete;
  ClickWatch& operator=(const ClickWatch&) = delete;

  bool listening() const { return display_ != nullptr; }
  // The presses that arrived since the last call, stamped now.
  std::vector<TimePoint> Presses();

 private:
  _XDisplay* display_ = nullptr;
  int extension_ = 0;
};

}  // namespace karvelo::e2e
