#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "integration/advise/advise_run.h"

namespace karvelo {
namespace {

TEST(AdviseCli, AnswersEachArgumentWithTheHoldAndTheRule) {
  const ToolRun run = Advise("'Ah Kh 7c 7s Th' '2c 5d 7h 9s 3d'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Ah Kh 7c 7s Th  ->  hold Ah Kh Th  (rule 9: three to a royal flush)\n"
            "2c 5d 7h 9s 3d  ->  hold nothing  (rule 14: high cards)\n");
}

TEST(AdviseCli, PlainAnswersEveryInputLineOnItsOwnLineAndNamesEachMalformedLineOnce) {
  const ToolRun run = Advise("--plain", "Qc 9d Js 8c Th\nAh Kd\n\n4c 4d 7s* 9h Kc\r\nXx 5d 7h 9s 3d\n2c 5d 7h 9s 3d\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Qc 9d Js 8c Th\n?\n?\n4c 4d 7s\n?\n-\n");
  EXPECT_EQ(run.err,
            "karvelo-advise: line 2 \"Ah Kd\": expected five cards, found 2\n"
            "karvelo-advise: line 5 \"Xx 5d 7h 9s 3d\": 'Xx' is not a card\n");
}

TEST(AdviseCli, PlainAnswersEveryArgumentOnItsOwnLine) {
  const ToolRun run = Advise("--plain 'Ah Kd' '2c 5d 7h 9s 3d'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "?\n-\n");
  EXPECT_EQ(run.err, "karvelo-advise: argument 1 \"Ah Kd\": expected five cards, found 2\n");
}

TEST(AdviseCli, BlankLinesAloneAreNoError) {
  const ToolRun run = Advise("--plain", "\n2c 5d 7h 9s 3d\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "?\n-\n");
  EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST(AdviseCli, UsageErrors) {
  struct Case {
    const char* arguments;
    const char* reason;
  };
  const Case cases[] = {
      {"--fast 'Ah Kh 7c 7s Th'", "unknown option --fast"},
      {"-x", "unknown option -x"},
      {"--simulate 10 'Ah Kh 7c 7s Th'", "--simulate takes no hand arguments, found \"Ah Kh 7c 7s Th\""},
      {"--ev 'Ah Kh 7c 7s Th' '2c 5d 7h 9s 3d'", "--ev takes no hand arguments"},
      {"--rtp --simulate 5", "--rtp and --simulate cannot be combined"},
      {"--simulate", "--simulate needs a value N"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Advise(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_TRUE(run.out.empty()) << c.arguments << ": " << run.out;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.arguments << ": " << run.err;
    EXPECT_NE(run.err.find("usage:"), std::string::npos) << c.arguments << ": " << run.err;
  }
}

TEST(AdviseCli, ShortAndLongHelpPrintTheUsage) {
  for (const char* option : {"-h", "--help"}) {
    const ToolRun run = Advise(option);
    EXPECT_EQ(run.status, 0) << option;
    EXPECT_TRUE(run.out.starts_with("usage: ")) << option << ": " << run.out;
    EXPECT_NE(run.out.find("-h, --help"), std::string::npos) << run.out;
    EXPECT_TRUE(run.err.empty()) << option << ": " << run.err;
  }
}

TEST(AdviseCli, SimulationIsReproducibleAndCountsEveryHand) {
  const ToolRun first = Advise("--simulate 3000 --seed 5");
  const ToolRun second = Advise("--seed 5 --simulate 3000");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("return: "), std::string::npos) << first.out;

  const std::regex countLine(R"(^  [A-Za-z ]+?\s+(\d+)$)");
  long total = 0;
  int finalHands = 0;
  std::istringstream lines(first.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_match(line, match, countLine)) {
      total += std::stol(match[1]);
      ++finalHands;
    }
  }
  EXPECT_EQ(finalHands, 10);
  EXPECT_EQ(total, 3000);
}

TEST(AdviseCli, SimulationNeedsAPositiveCount) {
  EXPECT_EQ(Advise("--simulate zero").status, 2);
  EXPECT_EQ(Advise("--simulate 0").status, 2);
}

}  // namespace
}  // namespace karvelo
