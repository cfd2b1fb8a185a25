#include "settings/pay_table_choice.h"

#include <gtest/gtest.h>

namespace karvelo {
namespace {

TEST(PayTableChoice, NamedTablesDifferOnlyInFullHouseAndFlush) {
  const struct {
    const char* name;
    int32_t fullHouse, flush;
  } tables[] = {{"9/6", 9, 6}, {"9/5", 9, 5}, {"8/6", 8, 6}, {"8/5", 8, 5}, {"7/5", 7, 5}, {"6/5", 6, 5}};
  for (int32_t i = 0; i < kCustomPayTable; ++i) {
    EXPECT_EQ(PayTableShortName(i), tables[i].name);
    EXPECT_EQ(NamedPayTableIndex(tables[i].name), i);
    EXPECT_EQ(NamedPayRow(i), (PayRow{800, 50, 25, tables[i].fullHouse, tables[i].flush, 4, 3, 2, 1})) << tables[i].name;
    EXPECT_EQ(kPayTableItems[i], std::string(tables[i].name) + " Jacks or Better");
  }
  EXPECT_STREQ(kPayTableItems[kCustomPayTable], "Custom");
  EXPECT_EQ(NamedPayTableIndex("10/6"), std::nullopt);
  EXPECT_EQ(NamedPayTableIndex("8-5"), std::nullopt);
  EXPECT_EQ(PayTableShortName(kCustomPayTable), "custom");
}

TEST(PayTableChoice, RowTextReadsBackAndRejectsAnythingElse) {
  EXPECT_EQ(ParsePayRow(" 800 ,50,25,8,5,4,3,2,1 "), (PayRow{800, 50, 25, 8, 5, 4, 3, 2, 1}));
  EXPECT_EQ(PayRowText(PayRow{4000, 0, 25, 8, 5, 4, 3, 2, 10000}), "4000,0,25,8,5,4,3,2,10000");
  for (const char* bad : {"", "8/5", "800,50,25,8,5,4,3,2", "800,50,25,8,5,4,3,2,1,", "800,50,25,8,5,4,3,2,1,1",
                          ",800,50,25,8,5,4,3,2,1", "800;50;25;8;5;4;3;2;1", "800,50,25,8,5,4,3,2,+1",
                          "800,50,25,8,5,4,3,2,-1", "800,50,25,8,5,4,3,2,10001", "800,50,25,8.5,5,4,3,2,1",
                          "800,50,25,8 5,5,4,3,2", "99999999999,50,25,8,5,4,3,2,1"}) {
    EXPECT_EQ(ParsePayRow(bad), std::nullopt) << bad;
  }
}

TEST(PayTableChoice, ArgumentIsANameOrNinePays) {
  std::string error;
  EXPECT_EQ(ParsePayTableArgument("8/5", error), NamedPayRow(3));
  EXPECT_EQ(ParsePayTableArgument("250,50,25,9,6,4,3,2,1", error), (PayRow{250, 50, 25, 9, 6, 4, 3, 2, 1}));
  EXPECT_EQ(error, "");
  EXPECT_EQ(ParsePayTableArgument("8-5", error), std::nullopt);
  EXPECT_NE(error.find("\"8-5\" is not a pay table"), std::string::npos) << error;
}

TEST(PayTableChoice, SettingsChooseANamedTableOrTheCustomRow) {
  Settings record;
  EXPECT_EQ(PayRowOf(record), NamedPayRow(kNineSixPayTable));
  record.PayTable = 4;
  record.CustomPayTable = "1,1,1,1,1,1,1,1,1";
  EXPECT_EQ(PayRowOf(record), (PayRow{800, 50, 25, 7, 5, 4, 3, 2, 1}));
  record.PayTable = kCustomPayTable;
  EXPECT_EQ(PayRowOf(record), (PayRow{1, 1, 1, 1, 1, 1, 1, 1, 1}));
  record.CustomPayTable = "garbled";  // a record not corrected yet
  EXPECT_EQ(PayRowOf(record), NamedPayRow(kNineSixPayTable));
}

}  // namespace
}  // namespace karvelo
