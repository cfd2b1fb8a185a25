#pragma once
#include <cstdint>
#include <optional>

namespace karvelo {

// Finds double clicks in a stream of single presses: the tray icon reports
// each press on its own. A press within `intervalMs` of the one before makes
// a double click; the press after a double click starts afresh.
class DoubleClickDetector {
 public:
  explicit DoubleClickDetector(uint32_t intervalMs) : intervalMs_(intervalMs) {}

  // A press at this tick count (milliseconds); true when it completes a
  // double click.
  bool Press(uint32_t nowMs);

 private:
  uint32_t intervalMs_;
  std::optional<uint32_t> lastPress_;
};

}  // namespace karvelo
