#pragma once
#include "command_line.h"

namespace karvelo {

// --simulate N [--seed S] [--pay TABLE]: plays N random hands of the table (9/6 Jacks or Better by default) with
// the rule strategy (the same seed deals the same hands) and prints the
// return per coin bet and how often each final hand came.
int RunSimulation(const CommandLine& line);

}  // namespace karvelo
