#pragma once
#include "command_line.h"

namespace karvelo {

// The default mode: for every hand (the arguments, else the lines of standard
// input) prints the cards the rule strategy holds and the rule that decided;
// with --plain exactly one line per argument or input line: the held cards in
// hand order, "-" for none, or "?" for a blank or malformed line. A malformed
// hand gets a one-line error with its line or argument number on standard
// error; the others are still answered. Returns 1 when some hand was
// malformed, else 0.
int RunAdvice(const CommandLine& line);

}  // namespace karvelo
