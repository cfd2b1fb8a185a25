#include "rtp_mode.h"

#include <cstdio>
#include <string>

#include "engine/strategy_holds.h"
#include "pay_option.h"
#include "progress_bar.h"

namespace karvelo {

int RunExactReturn(const CommandLine& line) {
  const PayRow row = PayRowOption(line);
  const PayTable pays = JacksOrBetter(row);
  const std::vector<HoldChooser> strategies = {RuleStrategyHold, OptimalHold};
  const std::vector<DealClass> deals = DealClasses();
  std::vector<StrategyReturn> results;
  {
    ProgressBar bar(stderr);
    results = ComputeExactReturns(deals, strategies, pays, [&](size_t done, size_t total) { bar.Show(done, total); });
  }
  const StrategyReturn& rules = results[0];
  const StrategyReturn& optimal = results[1];

  std::printf("%s, maximum bet: exact return over all 2,598,960 deals and every draw\n", PayRowName(row).c_str());
  std::printf("%-18s %16s %16s\n", "", "rule strategy", "optimal play");
  std::printf("%-18s %15.6f%% %15.6f%%\n", "Return", 100 * rules.Return(pays), 100 * optimal.Return(pays));
  std::printf("Final hands, probability:\n");
  for (int h = kFinalHandCount - 1; h >= 0; --h) {
    const auto hand = static_cast<FinalHand>(h);
    const std::string name(FinalHandName(hand));
    std::printf("  %-16s %16.9f %16.9f\n", name.c_str(), rules.Frequency(hand), optimal.Frequency(hand));
  }
  return 0;
}

}  // namespace karvelo
