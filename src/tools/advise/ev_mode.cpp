#include "ev_mode.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/hand_text.h"
#include "engine/hold_chain.h"
#include "engine/strategy_holds.h"
#include "pay_option.h"

namespace karvelo {
namespace {

std::string CardsOfHold(const Hand& hand, HoldMask hold) {
  std::string text;
  for (int i = 0; i < kHandSize; ++i) {
    if (!(hold >> i & 1)) continue;
    if (!text.empty()) text += ' ';
    text += CardText(hand[i]);
  }
  return text.empty() ? "draw five" : text;
}

}  // namespace

int RunExpectedReturns(const CommandLine& line) {
  const std::string& text = line.options.at("--ev");
  std::string error;
  const auto hand = ParseHand(text, error);
  if (!hand) {
    std::cerr << "karvelo-advise: --ev \"" << text << "\": " << error << "\n";
    return 2;
  }
  const PayRow row = PayRowOption(line);
  const HoldAnalysis analysis = *AnalyzeHolds(*hand, JacksOrBetter(row));
  // The rules' choice for the dealt hand; cards marked as already held stay
  // held in play (the strategy never releases one), which can end in another
  // hold, listed as played.
  Hand dealt = *hand;
  for (card& c : dealt) c.held = false;
  const HoldChain chain = RunHoldChain(dealt);
  const HoldMask ruleHold = HeldMask(dealt);
  const HoldMask playedHold = ruleHold | HeldMask(*hand);

  // Best first; exactly equal returns keep the analyser's tie-break order.
  const auto& preference = HoldsInPreferenceOrder();
  std::vector<HoldMask> holds(preference.begin(), preference.end());
  std::stable_sort(holds.begin(), holds.end(), [&](HoldMask a, HoldMask b) {
    return CompareReturns(analysis.byHold[a], analysis.byHold[b]) > 0;
  });

  const double best = analysis.byHold[analysis.best].ExpectedReturn();
  std::printf("Holds of %s, %s, maximum bet; expected return per coin:\n", text.c_str(), PayRowName(row).c_str());
  std::printf("     return    vs best  hold\n");
  for (const HoldMask hold : holds) {
    const double expected = analysis.byHold[hold].ExpectedReturn();
    const std::string cards = CardsOfHold(*hand, hold);
    if (hold == ruleHold) {
      std::printf("* %10.6f %10.6f  %-16s  rule strategy (rule %d: %s)\n", expected, expected - best, cards.c_str(),
                  static_cast<int>(chain.rule), HoldRuleName(chain.rule));
    } else if (hold == playedHold) {
      std::printf("+ %10.6f %10.6f  %-16s  as played: the rule strategy's cards and those already held\n", expected,
                  expected - best, cards.c_str());
    } else {
      std::printf("  %10.6f %10.6f  %s\n", expected, expected - best, cards.c_str());
    }
  }
  return 0;
}

}  // namespace karvelo
