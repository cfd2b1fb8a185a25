#include "platform/fake/scripted_random.h"

namespace karvelo {

void ScriptedRandom::Seed(uint32_t seed) {
  lastSeed_ = seed;
  next_ = 0;
}

int ScriptedRandom::Next() {
  ++draws_;
  if (values_.empty()) return 0;
  const int value = values_[next_];
  next_ = (next_ + 1) % values_.size();
  return value;
}

void ScriptedRandom::SetValues(std::vector<int> values) {
  values_ = std::move(values);
  next_ = 0;
}

}  // namespace karvelo
