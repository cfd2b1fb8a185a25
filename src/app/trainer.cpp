#include "app/trainer.h"

#include <cstdio>

#include "engine/hand_text.h"

namespace karvelo {
namespace {

std::string Percent(double part, double whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", whole > 0 ? 100.0 * part / whole : 0.0);
  return text;
}

}  // namespace

std::string HoldText(const HandCodes& dealt, HoldMask hold) {
  std::string text;
  for (int i = 0; i < kHandSize; ++i) {
    if (hold >> i & 1) text += (text.empty() ? "" : " ") + CardText(CardOfCode(dealt[i]));
  }
  return text.empty() ? "nothing" : text;
}

std::string CoinsText(double coins) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", coins);
  return text;
}

std::vector<std::string> VerdictLines(const SessionHand& entry) {
  const HoldVerdict& v = entry.verdict;
  std::vector<std::string> lines{"You held " + HoldText(entry.hand.dealt, v.played)};
  if (!v.mistake) {
    lines.push_back("Best hold");
  } else if (v.best == 0) {
    lines.push_back("Best: draw five, you gave up " + CoinsText(v.Cost()) + " coins");
  } else {
    lines.push_back("Best: hold " + HoldText(entry.hand.dealt, v.best) + ", you gave up " + CoinsText(v.Cost()) +
                    " coins");
  }
  return lines;
}

void TrainerTotals::Add(const HoldVerdict& verdict, int coins) {
  ++hands;
  if (verdict.mistake) ++mistakes;
  cost += verdict.Cost();
  playedReturn += verdict.playedReturn;
  bestReturn += verdict.bestReturn;
  coinsBet += coins;
}

std::vector<std::string> TrainerTotals::Lines() const {
  return {"Hands " + std::to_string(hands) + ", mistakes " + std::to_string(mistakes) + ", cost " + CoinsText(cost),
          "Return " + Percent(playedReturn, coinsBet) + " (best " + Percent(bestReturn, coinsBet) + ")"};
}

}  // namespace karvelo
