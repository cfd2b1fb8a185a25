#include "recog/parse_number.h"

namespace karvelo {

int32_t ParseNumber(std::string_view text) {
  uint32_t value = 0;  // unsigned, so that overlong texts wrap instead of overflowing
  for (const char c : text) {
    if (c >= '0' && c <= '9') value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (!text.empty() && text.front() == '-') value = 0u - value;
  return static_cast<int32_t>(value);
}

}  // namespace karvelo
