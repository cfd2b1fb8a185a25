#pragma once
#include <string>
#include <vector>

#include "platform/sound.h"

namespace karvelo {

// A sound player for tests: it plays nothing and keeps every file it was
// asked to play, in order.
class RecordingSound final : public Sound {
 public:
  bool PlayAsync(const std::string& path) override {
    played.push_back(path);
    return true;
  }

  std::vector<std::string> played;
};

}  // namespace karvelo
