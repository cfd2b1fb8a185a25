#pragma once
#include <cstddef>
#include <vector>

#include "platform/random.h"

namespace karvelo {

// A generator that plays back a fixed list of draws, from the start again when
// it runs out (0 forever for an empty list). Seed restarts the list and
// records the seed. Draws() counts the values handed out.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<int> values = {}) : values_(std::move(values)) {}

  void Seed(uint32_t seed) override;
  int Next() override;

  void SetValues(std::vector<int> values);
  uint32_t LastSeed() const { return lastSeed_; }
  size_t Draws() const { return draws_; }

 private:
  std::vector<int> values_;
  size_t next_ = 0;
  size_t draws_ = 0;
  uint32_t lastSeed_ = 0;
};

}  // namespace karvelo
