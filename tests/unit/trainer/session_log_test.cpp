// The session log: CSV quoting, the rows it writes, the header once, and a
// failed write reported once without stopping the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/csv_row.h"
#include "app/session_folder.h"
#include "app/session_log.h"
#include "engine/hand_text.h"
#include "engine/pay_table.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

TEST(CsvLine, QuotesOnlyFieldsThatNeedIt) {
  struct Case {
    std::vector<std::string> fields;
    const char* line;
  };
  const Case cases[] = {
      {{"a", "b c", ""}, "a,b c,\r\n"},
      {{"x,y"}, "\"x,y\"\r\n"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
      {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
      {{"\""}, "\"\"\"\"\r\n"},
      {{}, "\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvLine(c.fields), c.line);
}

SessionHand RoyalDrawHand() {
  std::string error;
  const Hand dealt = ParseHand("Jh Qh Kh Ah 2c", error).value();
  PlayedHand hand;
  hand.time = {2026, 12, 13, 6, 5, 9};
  hand.dealt = CodesOfHand(dealt).value();
  hand.held = 0b00111;
  hand.final = ParseHand("Jh Qh Kh 9h Td", error).value();
  hand.bet = 5;
  hand.win = 0;
  hand.tokens = 995;
  return {hand, JudgeHold(hand.dealt, hand.held, NineSixJacksOrBetter(5), 5)};
}

TEST(SessionLog, RowHoldsTheHandItsHoldsReturnsAndResult) {
  const std::vector<std::string> row = SessionLogRow(RoyalDrawHand());
  ASSERT_EQ(row.size(), SessionLogHeader().size());
  EXPECT_EQ(row[0], "2026-12-13 06:05:09");
  EXPECT_EQ(row[1], "Jh Qh Kh Ah 2c");
  EXPECT_EQ(row[2], "Jh Qh Kh");
  EXPECT_EQ(row[3], "Jh Qh Kh Ah");
  EXPECT_EQ(row[5], "92.7660");  // 5 x 872/47
  EXPECT_EQ(row[6], "9h Td");
  EXPECT_EQ(row[7], "5");
  EXPECT_EQ(row[8], "0");
  EXPECT_EQ(row[9], "995");
  EXPECT_EQ(row[10], "player");
}

TEST(SessionLog, WritesTheHeaderOnceAndAppendsEveryHand) {
  test::TempDir dir;
  const std::string path = (dir.path() / "data" / "karvelo" / kSessionLogName).string();
  {
    SessionLog log(path);
    log.Append(RoyalDrawHand());
    log.Append(RoyalDrawHand());
  }
  {
    SessionLog log(path);  // a later session appends to the same file
    log.Append(RoyalDrawHand());
    log.Flush();
    EXPECT_EQ(log.TakeFailure(), "");
  }
  const std::string header = CsvLine(SessionLogHeader());
  const std::string row = CsvLine(SessionLogRow(RoyalDrawHand()));
  EXPECT_EQ(test::FileText(path), header + row + row + row);
}

TEST(SessionLog, AFailedWriteIsReportedOnce) {
  test::TempDir dir;
  const std::string path = (dir.path() / "taken").string();
  std::filesystem::create_directories(path);  // a folder where the file should be
  SessionLog log(path);
  log.Append(RoyalDrawHand());
  log.Flush();
  EXPECT_EQ(log.TakeFailure(), "Session log not written: " + path);
  log.Append(RoyalDrawHand());
  log.Flush();
  EXPECT_EQ(log.TakeFailure(), "");
}

TEST(SessionFolder, FollowsTheXdgDataHome) {
  // Absolute on every system the tests run on.
  const std::filesystem::path root = std::filesystem::temp_directory_path();
  const std::string data = (root / "data").string();
  const std::string home = (root / "ann").string();
  struct Case {
    const char* dataHome;
    const char* home;
    std::string folder;
  };
  const Case cases[] = {
      {data.c_str(), home.c_str(), (root / "data" / "karvelo").string()},
      {nullptr, home.c_str(), (root / "ann" / ".local" / "share" / "karvelo").string()},
      {"relative", home.c_str(), (root / "ann" / ".local" / "share" / "karvelo").string()},
      {"", nullptr, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(XdgSessionFolder(c.dataHome, c.home), c.folder);
}

}  // namespace
}  // namespace karvelo
