#include "engine/hold_verdict.h"

namespace karvelo {

HoldVerdict JudgeHold(const HandCodes& dealt, HoldMask played, const PayTable& pays, int coins) {
  const HoldAnalysis analysis = AnalyzeHolds(dealt, pays);
  const HoldOutcome& mine = analysis.byHold[played];
  const HoldOutcome& best = analysis.byHold[analysis.best];
  HoldVerdict verdict;
  verdict.played = played;
  verdict.best = analysis.best;
  verdict.playedReturn = mine.ExpectedReturn() * coins;
  verdict.bestReturn = best.ExpectedReturn() * coins;
  verdict.mistake = CompareReturns(mine, best) < 0;
  return verdict;
}

}  // namespace karvelo
