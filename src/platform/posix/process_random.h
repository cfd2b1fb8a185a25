#pragma once
#include "platform/random.h"

namespace karvelo {

// The process generator: a linear congruential sequence
// (state * 214013 + 2531011, draws (state >> 16) & 0x7fff), so a seed always
// reproduces the same draws. Unseeded it starts as if seeded with 1.
// Not synchronised: use it from one thread.
class ProcessRandom : public Random {
 public:
  void Seed(uint32_t seed) override { state_ = seed; }
  int Next() override;

 private:
  uint32_t state_ = 1;
};

}  // namespace karvelo
