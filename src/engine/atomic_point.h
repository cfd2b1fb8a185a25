#pragma once
#include <atomic>
#include <cstdint>

#include "platform/geometry.h"

namespace karvelo {

// A point shared between threads as one 64-bit value, so that a reader never
// sees the x of one answer with the y of another. Stores release, loads
// acquire.
class AtomicPoint {
 public:
  explicit AtomicPoint(Point initial) : packed_(Pack(initial)) {}
  AtomicPoint(const AtomicPoint&) = delete;
  AtomicPoint& operator=(const AtomicPoint&) = delete;

  Point Load() const { return Unpack(packed_.load(std::memory_order_acquire)); }
  void Store(Point point) { packed_.store(Pack(point), std::memory_order_release); }

 private:
  static uint64_t Pack(Point p) {
    return (uint64_t{static_cast<uint32_t>(p.x)} << 32) | static_cast<uint32_t>(p.y);
  }
  static Point Unpack(uint64_t packed) {
    return {static_cast<int32_t>(static_cast<uint32_t>(packed >> 32)),
            static_cast<int32_t>(static_cast<uint32_t>(packed))};
  }

  std::atomic<uint64_t> packed_;
};

}  // namespace karvelo
