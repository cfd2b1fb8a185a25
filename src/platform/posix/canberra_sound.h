#pragma once
#include <string>

#include "platform/sound.h"

typedef struct ca_context ca_context;

namespace karvelo {

// WAV playback through libcanberra (the desktop's sound server or ALSA),
// asynchronous. Without a usable sound device nothing plays and PlayAsync
// answers false.
class CanberraSound final : public Sound {
 public:
  CanberraSound();
  ~CanberraSound() override;
  CanberraSound(const CanberraSound&) = delete;
  CanberraSound& operator=(const CanberraSound&) = delete;

  bool PlayAsync(const std::string& path) override;

 private:
  ca_context* context_ = nullptr;
};

}  // namespace karvelo
