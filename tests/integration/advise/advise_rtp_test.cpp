// karvelo-advise --rtp plays all 2,598,960 deals: seconds, so labelled slow.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "integration/advise/advise_run.h"

namespace karvelo {
namespace {

struct RtpOutput {
  std::string title, ruleReturn, optimalReturn;
  double ruleTotal = 0, optimalTotal = 0;
  int hands = 0;
};

RtpOutput ReadRtp(const std::string& out) {
  const std::regex returnRow(R"(^Return +(\d+\.\d{6})% +(\d+\.\d{6})%$)");
  const std::regex handRow(R"(^  ([A-Za-z ]+?) +(\d\.\d{9}) +(\d\.\d{9})$)");
  RtpOutput rtp;
  std::istringstream lines(out);
  std::getline(lines, rtp.title);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, returnRow)) {
      rtp.ruleReturn = m[1];
      rtp.optimalReturn = m[2];
    } else if (std::regex_match(line, m, handRow)) {
      rtp.ruleTotal += std::stod(m[2]);
      rtp.optimalTotal += std::stod(m[3]);
      ++rtp.hands;
    }
  }
  return rtp;
}

TEST(AdviseRtp, PrintsBothReturnsAndFinalHandProbabilitiesThatAddUpToOne) {
  const ToolRun run = Advise("--rtp");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << "no progress bar when standard error is not a terminal";
  const RtpOutput rtp = ReadRtp(run.out);
  EXPECT_TRUE(rtp.title.starts_with("9/6 Jacks or Better, maximum bet")) << rtp.title;
  EXPECT_EQ(rtp.optimalReturn, "99.543904") << run.out;
  EXPECT_EQ(rtp.ruleReturn, "98.947424") << run.out;  // the rules as they stand; a change here is a change of play
  EXPECT_EQ(rtp.hands, 10);
  EXPECT_NEAR(rtp.ruleTotal, 1.0, 1e-8);
  EXPECT_NEAR(rtp.optimalTotal, 1.0, 1e-8);
}

// One table besides 9/6 (each run takes a pass over every deal); the analyser's test checks
// the published figure of every table.
TEST(AdviseRtp, PayOptionGivesBothReturnsOfThatTable) {
  const ToolRun run = Advise("--rtp --pay 8/5");
  ASSERT_EQ(run.status, 0) << run.err;
  const RtpOutput rtp = ReadRtp(run.out);
  EXPECT_TRUE(rtp.title.starts_with("8/5 Jacks or Better, maximum bet")) << rtp.title;
  EXPECT_NEAR(std::stod(rtp.optimalReturn), 97.2984, 0.00005) << run.out;  // the published figure
  ASSERT_FALSE(rtp.ruleReturn.empty()) << run.out;
  EXPECT_LT(std::stod(rtp.ruleReturn), std::stod(rtp.optimalReturn));
  EXPECT_EQ(rtp.hands, 10);
  EXPECT_NEAR(rtp.ruleTotal, 1.0, 1e-8);
  EXPECT_NEAR(rtp.optimalTotal, 1.0, 1e-8);
}

}  // namespace
}  // namespace karvelo
