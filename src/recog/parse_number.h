#pragma once
#include <cstdint>
#include <string_view>

namespace karvelo {

// The decimal digits of the text read as one number, every other character
// skipped; a leading '-' negates it. No digits give 0. Too many digits wrap
// around as 32-bit arithmetic does.
int32_t ParseNumber(std::string_view text);

}  // namespace karvelo
