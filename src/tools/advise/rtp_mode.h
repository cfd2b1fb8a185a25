#pragma once
#include "command_line.h"

namespace karvelo {

// --rtp: the exact return of the --pay table (9/6 Jacks or Better by default) with the maximum bet over all 2,598,960
// deals and every draw, for the rule strategy and for optimal play, with the probability
// of every final hand. A progress bar goes to standard error when it is a terminal.
int RunExactReturn(const CommandLine& line);

}  // namespace karvelo
