// karvelo-advise: the rule strategy's holds for hands given as text.
//
// Options live in kOptions. To add one: add a row; a mode (an option that
// replaces the default advice, like --simulate) names its run function, kept
// in its own file; a modifier (like --plain) has no run function and is read
// by the modes with CommandLine::Has / Number.
#include <iostream>
#include <span>

#include "advise_mode.h"
#include "command_line.h"
#include "ev_mode.h"
#include "pay_option.h"
#include "platform/program_version.h"
#include "rtp_mode.h"
#include "simulate_mode.h"

namespace {

constexpr karvelo::OptionRow kOptions[] = {
    {"--plain", "", "one line per hand or input line: the cards to hold, - for none, ? for no hand"},
    {"--simulate", "N",
     "play N random hands with the rule strategy (on 9/6 Jacks or Better unless --pay); print the return and"
     " the final hands",
     karvelo::RunSimulation},
    {"--seed", "S", "seed of the random deals of --simulate (default 1)"},
    {"--ev", "HAND", "exact return of each hold of HAND, best first; * marks the rule strategy's, + the one played"
     " with cards it drops already held",
     karvelo::RunExpectedReturns},
    {"--rtp", "",
     "exact return of the rule strategy and of optimal play over every deal (of 9/6 Jacks or Better unless"
     " --pay), with final hands",
     karvelo::RunExactReturn},
    {"--pay", "TABLE",
     "pay table of --ev, --rtp and --simulate: 9/6 (default), 9/5, 8/6, 8/5, 7/5, 6/5, or nine pays per coin"
     " separated by commas, royal flush first (800,50,25,8,5,4,3,2,1); the royal pays 250 per coin below five"
     " coins on every table"},
    {"--version", "", "print the program's version"},
    {"--help", "", "show this text", nullptr, "-h"},
};

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto line = karvelo::ParseCommandLine(std::span(argv + 1, argc - 1), kOptions, error);
  if (line && !karvelo::CheckPayOption(*line, error)) line.reset();
  if (!line) {
    std::cerr << "karvelo-advise: " << error << "\n" << karvelo::UsageText(argv[0], kOptions);
    return 2;
  }
  if (line->Has("--help")) {
    std::cout << karvelo::UsageText(argv[0], kOptions);
    return 0;
  }
  if (line->Has("--version")) {
    std::cout << "karvelo-advise " KARVELO_VERSION "\n";
    return 0;
  }
  for (const karvelo::OptionRow& option : kOptions) {
    if (option.run != nullptr && line->Has(option.name)) return option.run(*line);
  }
  return karvelo::RunAdvice(*line);
}
