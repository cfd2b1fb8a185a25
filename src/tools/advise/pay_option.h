#pragma once
#include <string>

#include "command_line.h"
#include "settings/pay_table_choice.h"

namespace karvelo {

// --pay TABLE: the pay table of --ev, --rtp and --simulate (the rule strategy's holds
// do not depend on it). False, with the reason in error, for a value that is no table
// or for --pay without one of those modes.
bool CheckPayOption(const CommandLine& line, std::string& error);

// The row --pay names, 9/6 Jacks or Better without it; a line CheckPayOption accepted.
PayRow PayRowOption(const CommandLine& line);

}  // namespace karvelo
