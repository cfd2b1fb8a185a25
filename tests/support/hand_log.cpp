#include "support/hand_log.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "support/tool_run.h"

namespace karvelo::e2e {

namespace {

bool SameCard(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// One line of output per hand, or nothing.
std::optional<std::vector<std::string>> RunAdvise(const std::string& adviseExe, bool plain,
                                                  const std::vector<LoggedHand>& hands) {
  std::string arguments = plain ? "--plain" : "";
  for (const LoggedHand& hand : hands) arguments += " '" + HandText(hand) + "'";
  const ToolRun advise = RunTool(adviseExe, arguments);
  if (advise.status != 0) return std::nullopt;
  std::vector<std::string> lines;
  for (size_t start = 0, end; lines.size() < hands.size(); start = end + 1) {
    end = advise.out.find('\n', start);
    if (end == std::string::npos || end == start) return std::nullopt;
    lines.push_back(advise.out.substr(start, end - start));
  }
  return lines;
}

}  // namespace

std::vector<nlohmann::json> ReadHandLogRecords(const std::filesystem::path& file) {
  std::vector<nlohmann::json> records;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_discarded()) records.push_back(std::move(record));
  }
  return records;
}

std::optional<std::vector<LoggedHand>> ParseHands(const std::vector<nlohmann::json>& records) {
  std::vector<LoggedHand> hands;
  for (const nlohmann::json& r : records) {
    if (!r.contains("hand") || !r.contains("dealt") || !r.contains("held") || !r.contains("final") ||
        !r.contains("bet") || !r.contains("win") || !r.contains("tokens")) {
      return std::nullopt;
    }
    LoggedHand hand;
    hand.hand = r["hand"].get<int>();
    hand.dealt = r["dealt"].get<std::array<std::string, 5>>();
    hand.held = r["held"].get<std::vector<int>>();
    std::sort(hand.held.begin(), hand.held.end());
    hand.final = r["final"].get<std::array<std::string, 5>>();
    hand.bet = r["bet"].get<int>();
    hand.win = r["win"].get<int>();
    hand.tokens = r["tokens"].get<int>();
    hands.push_back(std::move(hand));
  }
  return hands;
}

std::optional<std::vector<LoggedHand>> ReadHandLog(const std::filesystem::path& file) {
  return ParseHands(ReadHandLogRecords(file));
}

std::string HandText(const LoggedHand& hand) {
  std::string text;
  for (const std::string& card : hand.dealt) text += (text.empty() ? "" : " ") + card;
  return text;
}

std::optional<std::vector<std::vector<int>>> AdvisedHolds(const std::string& adviseExe,
                                                          const std::vector<LoggedHand>& hands) {
  const auto lines = RunAdvise(adviseExe, true, hands);
  if (!lines) return std::nullopt;
  std::vector<std::vector<int>> holds;
  for (size_t i = 0; i < hands.size(); ++i) {
    std::vector<int> positions;
    const std::string& line = (*lines)[i];
    if (line != "-") {
      for (size_t at = 0; at < line.size(); at += 3) {
        const std::string card = line.substr(at, 2);
        const auto& dealt = hands[i].dealt;
        const auto where = std::find_if(dealt.begin(), dealt.end(), [&](const auto& c) { return SameCard(c, card); });
        if (where == dealt.end()) return std::nullopt;
        positions.push_back(static_cast<int>(where - dealt.begin()));
      }
    }
    holds.push_back(std::move(positions));
  }
  return holds;
}

std::optional<std::vector<std::string>> AdvisedRules(const std::string& adviseExe,
                                                     const std::vector<LoggedHand>& hands) {
  auto lines = RunAdvise(adviseExe, false, hands);
  if (!lines) return std::nullopt;
  for (std::string& line : *lines) {
    const size_t open = line.rfind("(rule ");
    if (open == std::string::npos || line.back() != ')') return std::nullopt;
    line = line.substr(open + 1, line.size() - open - 2);
  }
  return lines;
}

PaneFigures ExpectedPanes(const std::vector<LoggedHand>& hands) {
  // Every hand ends in a betting phase that the statistics count: the change
  // is the win less the bet, the result that change plus five. A hand
  // abandoned by loading the page again is in no log and counts nothing.
  PaneFigures figures;
  figures.games = static_cast<int>(hands.size());
  for (const LoggedHand& hand : hands) {
    figures.best = std::max(figures.best, hand.win - hand.bet + 5);
    figures.tokens += hand.win - hand.bet;
  }
  return figures;
}

}  // namespace karvelo::e2e
