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
      {"--ev 'Ah Kh 7c 7s Th' --pay", "--pay needs a value TABLE"},
      {"--rtp --pay 8-5", "--pay: \"8-5\" is not a pay table: give 9/6, 9/5, 8/6, 8/5, 7/5 or 6/5, or nine pays"},
      {"--simulate 5 --pay 10/6", "--pay: \"10/6\" is not a pay table"},
      {"--simulate 5 --pay 800,50,25,8,5,4,3,2", "--pay: \"800,50,25,8,5,4,3,2\" is not a pay table"},
      {"--simulate 5 --pay 800,50,25,8,5,4,3,2,1,1", "is not a pay table"},
      {"--simulate 5 --pay 800,50,25,8,5,4,3,2,-1", "is not a pay table"},
      {"--simulate 5 --pay 800,50,25,8,5,4,3,2,10001", "is not a pay table"},
      {"--simulate 5 --pay ''", "--pay: \"\" is not a pay table"},
      {"--pay 8/5 'Ah Kh 7c 7s Th'", "--pay applies to --ev, --rtp and --simulate only"},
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

TEST(AdviseCli, SimulationPaysByTheChosenTable) {
  // The same seed deals the same hands and the rules hold the same cards on every table.
  const ToolRun nineSix = Advise("--simulate 3000 --seed 5");
  const ToolRun sixFive = Advise("--simulate 3000 --seed 5 --pay 6/5");
  const ToolRun custom = Advise("--simulate 3000 --seed 5 --pay 800,50,25,9,6,4,3,2,1");
  ASSERT_EQ(sixFive.status, 0) << sixFive.err;
  EXPECT_NE(nineSix.out.find("pay table: 9/6 Jacks or Better, maximum bet"), std::string::npos) << nineSix.out;
  EXPECT_NE(sixFive.out.find("pay table: 6/5 Jacks or Better, maximum bet"), std::string::npos) << sixFive.out;
  EXPECT_EQ(custom.out, nineSix.out) << "nine pays equal to a named table are that table";
  const auto counts = [](const std::string& out) { return out.substr(out.find("\n  ")); };
  EXPECT_EQ(counts(sixFive.out), counts(nineSix.out));
  const auto percent = [](const std::string& out) { return std::stod(out.substr(out.find("return: ") + 8)); };
  EXPECT_LT(percent(sixFive.out), percent(nineSix.out));
}

TEST(AdviseCli, SimulationNeedsAPositiveCount) {
  EXPECT_EQ(Advise("--simulate zero").status, 2);
  EXPECT_EQ(Advise("--simulate 0").status, 2);
}

}  // namespace
}  // namespace karvelo
