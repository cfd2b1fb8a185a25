#include "app/double_click.h"

namespace karvelo {

bool DoubleClickDetector::Press(uint32_t nowMs) {
  // Unsigned difference: right across a wrap of the tick counter.
  if (lastPress_ && nowMs - *lastPress_ <= intervalMs_) {
    lastPress_.reset();
    return true;
  }
  lastPress_ = nowMs;
  return false;
}

}  // namespace karvelo
