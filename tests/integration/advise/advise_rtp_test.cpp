// karvelo-advise --rtp plays all 2,598,960 deals: seconds, so labelled slow.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "integration/advise/advise_run.h"

namespace karvelo {
namespace {

TEST(AdviseRtp, PrintsBothReturnsAndFinalHandProbabilitiesThatAddUpToOne) {
  const ToolRun run = Advise("--rtp");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << "no progress bar when standard error is not a terminal";

  const std::regex returnRow(R"(^Return +(\d+\.\d{6})% +(\d+\.\d{6})%$)");
  const std::regex handRow(R"(^  ([A-Za-z ]+?) +(\d\.\d{9}) +(\d\.\d{9})$)");
  std::string ruleReturn, optimalReturn;
  double ruleTotal = 0, optimalTotal = 0;
  int hands = 0;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, returnRow)) {
      ruleReturn = m[1];
      optimalReturn = m[2];
    } else if (std::regex_match(line, m, handRow)) {
      ruleTotal += std::stod(m[2]);
      optimalTotal += std::stod(m[3]);
      ++hands;
    }
  }
  EXPECT_EQ(optimalReturn, "99.543904") << run.out;
  EXPECT_EQ(ruleReturn, "98.947424") << run.out;  // the rules as they stand; a change here is a change of play
  EXPECT_EQ(hands, 10);
  EXPECT_NEAR(ruleTotal, 1.0, 1e-8);
  EXPECT_NEAR(optimalTotal, 1.0, 1e-8);
}

}  // namespace
}  // namespace karvelo
