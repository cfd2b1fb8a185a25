#pragma once
#include <string>
#include <vector>

#include "app/played_hand.h"

namespace karvelo {

// The cards of a hold in hand order ("Jh Qh Kh Ah"), or "nothing".
std::string HoldText(const HandCodes& dealt, HoldMask hold);

// Coins with two decimals ("1.37").
std::string CoinsText(double coins);

// What the display panel says about one hand the player held by hand: the
// hold made and, when it was not the best, the best one and what it cost.
std::vector<std::string> VerdictLines(const SessionHand& hand);

// The running count of the hands the player held by hand.
struct TrainerTotals {
  int hands = 0;
  int mistakes = 0;
  double cost = 0;          // coins given up against the best holds
  double playedReturn = 0;  // expected coins back for the holds made
  double bestReturn = 0;    // expected coins back for the best holds
  double coinsBet = 0;

  void Add(const HoldVerdict& verdict, int coins);
  // "Hands 3, mistakes 1, cost 2.40" and "Return 97.8% (best 99.5%)".
  std::vector<std::string> Lines() const;
};

}  // namespace karvelo
