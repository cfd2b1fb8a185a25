#include "platform/posix/canberra_sound.h"

#include <canberra.h>
#include <unistd.h>

namespace karvelo {

CanberraSound::CanberraSound() {
  if (ca_context_create(&context_) != CA_SUCCESS) context_ = nullptr;
}

CanberraSound::~CanberraSound() {
  if (context_ != nullptr) ca_context_destroy(context_);
}

bool CanberraSound::PlayAsync(const std::string& path) {
  if (context_ == nullptr || access(path.c_str(), R_OK) != 0) return false;
  return ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, path.c_str(), nullptr) == CA_SUCCESS;
}

}  // namespace karvelo
