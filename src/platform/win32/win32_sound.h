#pragma once
#include <string>
#include <vector>

#include "platform/sound.h"

namespace karvelo {

// WAV playback with PlaySound, asynchronous, from memory: the file is read
// whole first, so a missing or unreadable file answers false at once, and the
// copy stays alive here while it plays. A new sound stops the one playing;
// the system's default sound never stands in for a file that cannot play.
class Win32Sound final : public Sound {
 public:
  Win32Sound() = default;
  ~Win32Sound() override;
  Win32Sound(const Win32Sound&) = delete;
  Win32Sound& operator=(const Win32Sound&) = delete;

  // path is UTF-8.
  bool PlayAsync(const std::string& path) override;

 private:
  std::vector<char> playing_;
};

}  // namespace karvelo
