#pragma once
#include <string>
#include <vector>

#include "platform/shell.h"

namespace karvelo {

// A shell for tests: it opens nothing and keeps every target it was asked to
// open, in order. Open answers `opens`.
class RecordingShell final : public Shell {
 public:
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return opens;
  }

  std::vector<std::string> opened;
  bool opens = true;
};

}  // namespace karvelo
