#pragma once
#include <string>

namespace karvelo {

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts playing a WAV file and returns at once; false when it cannot play.
  virtual bool PlayAsync(const std::string& path) = 0;
};

}  // namespace karvelo
