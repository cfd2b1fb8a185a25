#include "app/statistics.h"

#include "app/controller_view.h"
#include "app/game_reader.h"
#include "engine/signature.h"

namespace karvelo {
namespace {

// Token changes outside this range are misreadings or tokens bought between hands.
constexpr int32_t kSmallestChange = -5;
constexpr int32_t kLargestChange = 10000;
// A game's result is its token change plus the five tokens it cost.
constexpr int32_t kGameStake = 5;

}  // namespace

Statistics::Statistics(GameReader& game, ControllerView& view) : game_(game), view_(view) {}

void Statistics::UpdateStatistics(const std::string& signature, bool& tokenBaselineReset) {
  if (record_.lastTokens == 0 || tokenBaselineReset) {
    record_.lastTokens = game_.ReadTokens();
    tokenBaselineReset = false;
  }
  if (SignatureShows(signature, SIG_BET_PHASE)) {
    if (!game_.CardFacesShown()) {
      // Card backs: the page was loaded afresh. A hand seen before it was
      // abandoned, not played to its end; the page's count is the new baseline.
      record_.gameArmed = false;
      record_.lastTokens = game_.ReadTokens();
    } else if (record_.gameArmed) {
      CountGameEnd();
    }
  } else if (game_.IsGameForeground()) {
    record_.gameArmed = true;
    record_.firstGameSkip = false;
  }
}

void Statistics::CountGameEnd() {
  record_.gameArmed = false;
  if (!record_.firstGameSkip && !game_.AnchorInLeftThird()) ++record_.gamesPlayed;
  int32_t tokens = game_.ReadTokens();
  if (tokens < 0) tokens = 0;
  int32_t change = tokens - record_.lastTokens;
  if (change < kSmallestChange || change > kLargestChange) change = 0;
  record_.lastTokens = tokens;
  const int32_t result = record_.firstGameSkip ? 0 : change + kGameStake;
  if (result > record_.bestResult) record_.bestResult = result;
  record_.tokenBalance += change;
  ShowTotals();
  record_.firstGameSkip = false;
}

void Statistics::ShowTotals() {
  view_.SetStatusText(2, "Games: " + std::to_string(record_.gamesPlayed));
  view_.SetStatusText(3, "Best: " + std::to_string(record_.bestResult));
  view_.SetStatusText(4, "Tokens: " + std::to_string(record_.tokenBalance));
}

}  // namespace karvelo
