#pragma once
#include <cstdint>

namespace karvelo {

// The process-wide pseudo-random generator: 0 to 32767 per draw.
class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(uint32_t seed) = 0;
  virtual int Next() = 0;
};

}  // namespace karvelo
