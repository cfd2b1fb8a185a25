#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "integration/advise/advise_run.h"

namespace karvelo {
namespace {

struct HoldRow {
  bool rule = false;
  bool played = false;
  double expected = 0;
  double versusBest = 0;
  std::string cards;
  std::string note;
};

std::vector<HoldRow> HoldRows(const std::string& out) {
  const std::regex row(R"(^([*+ ]) +(-?\d+\.\d{6}) +(-?\d+\.\d{6})  (.+?)(?:  +((?:rule strategy|as played).*))?$)");
  std::vector<HoldRow> rows;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, row)) {
      rows.push_back({m[1] == "*", m[1] == "+", std::stod(m[2]), std::stod(m[3]), m[4], m[5]});
    }
  }
  return rows;
}

TEST(AdviseEv, ListsAllHoldsBestFirstAndMarksTheRuleStrategy) {
  const ToolRun run = Advise("--ev '2h 7s 8c 9c Jc'");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<HoldRow> rows = HoldRows(run.out);
  ASSERT_EQ(rows.size(), 32u) << run.out;
  EXPECT_EQ(rows.front().cards, "8c 9c Jc");
  EXPECT_EQ(rows.front().versusBest, 0.0);
  EXPECT_EQ(rows.back().cards, "2h 7s 8c 9c Jc");  // a pat nothing pays nothing
  EXPECT_EQ(rows.back().expected, 0.0);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].expected, rows[i].expected) << rows[i].cards;

  int marked = 0;
  for (const HoldRow& r : rows) {
    if (!r.rule) continue;
    ++marked;
    EXPECT_EQ(r.cards, "Jc");
    EXPECT_LT(r.versusBest, 0.0);
    EXPECT_EQ(r.note, "rule strategy (rule 14: high cards)");
  }
  EXPECT_EQ(marked, 1);
}

TEST(AdviseEv, ThePayTableNamesTheTableAndChangesTheBestHold) {
  const ToolRun nineSix = Advise("--ev '2h 5h 9h Jc Qd'");
  ASSERT_EQ(nineSix.status, 0) << nineSix.err;
  EXPECT_NE(nineSix.out.find("Holds of 2h 5h 9h Jc Qd, 9/6 Jacks or Better, maximum bet"), std::string::npos);
  ASSERT_FALSE(HoldRows(nineSix.out).empty()) << nineSix.out;
  EXPECT_EQ(HoldRows(nineSix.out).front().cards, "Jc Qd");

  // A flush paying 5000 per coin: three hearts draw two more 45 times in 1081, 208.13 coins.
  const ToolRun richFlush = Advise("--ev '2h 5h 9h Jc Qd' --pay 800,50,25,9,5000,4,3,2,1");
  ASSERT_EQ(richFlush.status, 0) << richFlush.err;
  EXPECT_NE(richFlush.out.find("Jacks or Better paying 800,50,25,9,5000,4,3,2,1, maximum bet"), std::string::npos)
      << richFlush.out;
  const std::vector<HoldRow> rows = HoldRows(richFlush.out);
  ASSERT_FALSE(rows.empty()) << richFlush.out;
  EXPECT_EQ(rows.front().cards, "2h 5h 9h");
  EXPECT_GT(rows.front().expected, 45.0 * 5000 / 1081);

  // 8/5 pays one coin less for a full house: a pat full house returns 8.
  const std::vector<HoldRow> fullHouse = HoldRows(Advise("--ev '8c 8d 8h 2s 2c' --pay 8/5").out);
  ASSERT_FALSE(fullHouse.empty());
  EXPECT_EQ(fullHouse.front().cards, "8c 8d 8h 2s 2c");
  EXPECT_EQ(fullHouse.front().expected, 8.0);
}

TEST(AdviseEv, DrawingFiveIsNamed) {
  const std::vector<HoldRow> rows = HoldRows(Advise("--ev '2c 4d 7h 9s Td'").out);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().cards, "draw five");
  EXPECT_TRUE(rows.front().rule);
}

// The cards of the rows marked * and +, "" when there is none.
std::pair<std::string, std::string> MarkedHolds(const std::vector<HoldRow>& rows) {
  std::pair<std::string, std::string> marked;
  for (const HoldRow& r : rows) {
    if (r.rule) marked.first += r.cards;
    if (r.played) marked.second += r.cards;
  }
  return marked;
}

TEST(AdviseEv, PreHeldCardsMarkTheRulesChoiceAndTheHoldAsPlayed) {
  struct Case {
    const char* hand;
    const char* rule;
    const char* played;
  };
  const Case cases[] = {
      {"2h 7s 8c 9c Jc", "Jc", ""},
      {"2h* 7s 8c 9c Jc", "Jc", "2h Jc"},          // the held two stays held in play
      {"2h 7s 8c 9c Jc*", "Jc", ""},               // already held as the rule wants
      {"Jh Js 8c* 9c Tc", "Jh Js", "Jh Js 8c"},
      {"7h* 7s* 8s 9s Ts", "7s 8s 9s Ts", "7h 7s 8s 9s Ts"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Advise(std::string("--ev '") + c.hand + "'");
    ASSERT_EQ(run.status, 0) << c.hand << ": " << run.err;
    const std::vector<HoldRow> rows = HoldRows(run.out);
    ASSERT_EQ(rows.size(), 32u) << run.out;
    EXPECT_EQ(MarkedHolds(rows), std::make_pair(std::string(c.rule), std::string(c.played))) << c.hand;
  }
}

TEST(AdviseEv, MalformedHandIsAUsageError) {
  const ToolRun run = Advise("--ev '2c 4d 7h 9s'");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, "karvelo-advise: --ev \"2c 4d 7h 9s\": expected five cards, found 4\n");
}

}  // namespace
}  // namespace karvelo
