#include "app/session_recorder.h"

#include "app/controller_view.h"
#include "app/game_reader.h"
#include "app/session_log.h"
#include "engine/completion_counts.h"
#include "engine/expert_hold.h"
#include "settings/pay_table_choice.h"

namespace karvelo {

SessionRecorder::SessionRecorder(GameReader& game, Clock& clock, ControllerView& view, const Settings& settings,
                                 SessionLog* log)
    : game_(game), clock_(clock), view_(view), settings_(settings), log_(log) {}

void SessionRecorder::OnReading(const std::string& signature, bool autoPlayOn) {
  // The analysis table takes a tenth of a second to build: started when a game is
  // first seen, it is ready long before that game's first hand is judged, and a
  // session that never finds a game never holds it.
  CompletionCounts::PrepareAside();
  const HandWatch::Reading reading{.signature = signature,
                                   .cards = game_.ShownCards(),
                                   .bet = game_.ShownBet(),
                                   .tokens = game_.ReadTokens(),
                                   .autoPlayOn = autoPlayOn};
  if (const auto ended = watch_.Observe(reading, clock_.Now())) Record(*ended);
}

void SessionRecorder::Record(const PlayedHand& hand) {
  const int coins = CoinsOfBet(hand.bet);
  SessionHand entry{hand, JudgeHold(hand.dealt, hand.held, PayTableForBet(PayRowOf(settings_), hand.bet), coins)};
  hands_.push_back(entry);
  std::vector<std::string> note;
  if (!hand.autoPlayed) {
    totals_.Add(entry.verdict, coins);
    note = VerdictLines(entry);
  }
  if (log_) {
    log_->Append(entry);
    if (std::string failure = log_->TakeFailure(); !failure.empty()) note.push_back(std::move(failure));
  }
  if (totals_.hands > 0) {
    for (std::string& line : totals_.Lines()) note.push_back(std::move(line));
  }
  view_.ShowTrainerNote(note);
}

}  // namespace karvelo
