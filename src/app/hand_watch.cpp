#include "app/hand_watch.h"

#include "engine/signature.h"

namespace karvelo {
namespace {

HoldMask MarkedHolds(const Hand& cards) {
  HoldMask mask = 0;
  for (size_t i = 0; i < cards.size() && i < kHandSize; ++i) {
    if (cards[i].held) mask |= static_cast<HoldMask>(1u << i);
  }
  return mask;
}

// Positions whose card the draw left in place; nothing unless every card of
// the result was read.
std::optional<HoldMask> KeptPositions(const HandCodes& dealt, const Hand& final) {
  if (final.size() != kHandSize) return std::nullopt;
  HoldMask mask = 0;
  for (int i = 0; i < kHandSize; ++i) {
    const auto code = CodeOfCard(final[i]);
    if (!code) return std::nullopt;
    if (*code == dealt[i]) mask |= static_cast<HoldMask>(1u << i);
  }
  return mask;
}

}  // namespace

std::optional<PlayedHand> HandWatch::Observe(const Reading& reading, const LocalDateTime& now) {
  if (SignatureShows(reading.signature, SIG_BET_PHASE)) {
    if (!hand_) return std::nullopt;
    const InProgress started = *hand_;
    hand_.reset();
    PlayedHand played;
    played.time = now;
    played.dealt = started.dealt;
    played.held = KeptPositions(started.dealt, reading.cards).value_or(started.marked);
    played.final = reading.cards;
    played.bet = started.bet;
    played.tokens = reading.tokens;
    played.win = reading.tokens > started.tokensAfterBet ? reading.tokens - started.tokensAfterBet : 0;
    played.autoPlayed = started.autoPlayed || reading.autoPlayOn;
    return played;
  }
  if (!SignatureShows(reading.signature, SIG_DRAW)) return std::nullopt;
  const auto dealt = CodesOfHand(reading.cards);
  if (!dealt) return std::nullopt;
  if (!hand_ || hand_->dealt != *dealt) {
    hand_ = InProgress{.dealt = *dealt, .bet = reading.bet, .tokensAfterBet = reading.tokens};
  }
  hand_->marked = MarkedHolds(reading.cards);
  hand_->autoPlayed = hand_->autoPlayed || reading.autoPlayOn;
  return std::nullopt;
}

}  // namespace karvelo
