#pragma once
#include <span>
#include <string_view>

namespace karvelo {

inline constexpr std::string_view kCutModeUsage =
    "[--practice DIR] [--out DIR]\n"
    "      renders practice-table frames of every phase and look, cuts the reader's templates into\n"
    "      OUT/res/templates/<id>.png and samples the three fonts into OUT/src/recog/glyph_table_data.cpp\n"
    "      (defaults: the practice/ folder and the root of the source tree this tool was built from)";

// karvelo-inspect --cut: returns the process exit status.
int RunCutMode(std::span<char*> args);

}  // namespace karvelo
