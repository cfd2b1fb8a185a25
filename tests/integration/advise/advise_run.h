#pragma once
// Runs the real karvelo-advise binary (KARVELO_ADVISE names it) from a test.
#include <string>

#include "support/tool_run.h"

namespace karvelo {

inline ToolRun Advise(const std::string& arguments, const std::string& input = "") {
  return RunTool(KARVELO_ADVISE, arguments, input);
}

}  // namespace karvelo
