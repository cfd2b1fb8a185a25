#pragma once
// The practice table's hand log as the end-to-end tests read it, on Linux and
// Windows alike: one JSON record per finished hand, one per line.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace karvelo::e2e {

// One finished hand from the practice table's log.
struct LoggedHand {
  int hand = 0;
  std::array<std::string, 5> dealt;  // "AS", "TD", ...
  std::vector<int> held;             // positions 0..4, ascending
  std::array<std::string, 5> final;
  int bet = 0;
  int win = 0;
  int tokens = 0;
};

// The records of the log file in order; a line still being written (or none
// yet) is left out.
std::vector<nlohmann::json> ReadHandLogRecords(const std::filesystem::path& file);

// Nothing when a record lacks a field.
std::optional<std::vector<LoggedHand>> ParseHands(const std::vector<nlohmann::json>& records);
std::optional<std::vector<LoggedHand>> ReadHandLog(const std::filesystem::path& file);

// The dealt cards as karvelo-advise reads a hand: "AS TD 2C 7H 7D".
std::string HandText(const LoggedHand& hand);

// karvelo-advise's answers for the dealt hands, one per hand: the held
// positions (--plain), and with `rules` the line naming the rule that decided.
// Nothing when the tool could not be run or answered oddly.
std::optional<std::vector<std::vector<int>>> AdvisedHolds(const std::string& adviseExe,
                                                          const std::vector<LoggedHand>& hands);
std::optional<std::vector<std::string>> AdvisedRules(const std::string& adviseExe,
                                                     const std::vector<LoggedHand>& hands);

// What the assistant's statistics panes show after watching these hands, each
// from its deal, from the table's first betting phase on (Games, Best, Tokens).
struct PaneFigures {
  int games = 0;
  int best = 0;
  int tokens = 0;
  friend bool operator==(const PaneFigures&, const PaneFigures&) = default;
};
PaneFigures ExpectedPanes(const std::vector<LoggedHand>& hands);

}  // namespace karvelo::e2e
