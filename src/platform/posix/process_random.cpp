#include "platform/posix/process_random.h"

namespace karvelo {

int ProcessRandom::Next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7fff);
}

}  // namespace karvelo
