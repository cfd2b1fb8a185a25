#pragma once
// What `karvelo --version` prints, the same on every edition.
#include <string>

#include "platform/program_version.h"

namespace karvelo {

inline std::string KarveloVersionLine() { return "karvelo " KARVELO_VERSION "\n"; }

}  // namespace karvelo
