#include "ticker/ticker_strip_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ticker/ticker_feed_parser.h"
#include "unit/ticker/ticker_test_support.h"

namespace karvelo {
namespace {

using test::FeedRecord;
using test::LocalTime;

const std::time_t kNow = LocalTime(2024, 5, 5, 10, 0);

TickerStripModel ModelOf(const std::string& feed) {
  TickerRecords records;
  EXPECT_TRUE(ParseTickerFeed(feed, records));
  return TickerStripModel({"ALL"}, std::move(records), kNow);
}

// A strip `width` pixels wide whose font draws every character 10 pixels wide.
TickerMetrics TenPixelGlyphs(int width) {
  TickerMetrics metrics;
  metrics.stripWidth = width;
  metrics.glyphWidths.fill(10);
  return metrics;
}

std::string Current(const std::string& duration, const std::string& text) {
  return FeedRecord("5/1/2024 0:00", "5/30/2024 0:00", duration, "ALL", text);
}

TEST(TickerStripModel, MessageOfDurationDIsShownForDPlusOneTicks) {
  TickerStripModel model = ModelOf(Current("2", "news"));
  EXPECT_EQ(model.currentText(), "news");
  EXPECT_TRUE(model.OnSecondTick(kNow));   // count 0
  EXPECT_TRUE(model.OnSecondTick(kNow));   // count 1
  EXPECT_FALSE(model.OnSecondTick(kNow));  // count 2: nothing left
  EXPECT_EQ(model.currentText(), "");
}

TEST(TickerStripModel, FeedOutsideItsDateWindowsStartsHiddenAndClosesAtTheFirstTick) {
  TickerStripModel model = ModelOf(FeedRecord("1/1/2020 0:00", "1/2/2020 0:00", "99", "ALL", "old"));
  EXPECT_EQ(model.currentText(), "");
  EXPECT_FALSE(model.OnSecondTick(kNow));
}

TEST(TickerStripModel, SelectionChangesTheScrollingTextInPlace) {
  TickerStripModel model = ModelOf(Current("9", "0123456789") + Current("1", "abcdefghij"));
  model.SetMetrics(TenPixelGlyphs(100));  // ten characters, drawn to 125 pixels for kerning
  EXPECT_EQ(model.currentText(), "0123456789 ... abcdefghij");
  EXPECT_EQ(model.OnScrollTick(), "0123456789 ..");
  EXPECT_EQ(model.OnScrollTick(), "123456789 ...");
  EXPECT_TRUE(model.OnSecondTick(kNow));
  EXPECT_TRUE(model.OnSecondTick(kNow));
  EXPECT_EQ(model.currentText(), "0123456789");
  EXPECT_EQ(model.OnScrollTick(), "0123456789");  // fits: drawn whole, unmoved
}

TEST(TickerStripModel, MeasuredOnceScrollsWithoutMeasuringTheText) {
  TickerStripModel model = ModelOf(Current("9", "0123456789") + Current("1", "abcdefghij"));
  model.SetMetrics(TenPixelGlyphs(80));  // eight characters, drawn to 100 pixels for kerning
  EXPECT_EQ(model.OnScrollTick(), "0123456789");
  EXPECT_EQ(model.OnScrollTick(), "123456789 ");
  EXPECT_TRUE(model.OnSecondTick(kNow));
  EXPECT_TRUE(model.OnSecondTick(kNow));
  EXPECT_EQ(model.currentText(), "0123456789");
  EXPECT_EQ(model.OnScrollTick(), "23456789");
}

}  // namespace
}  // namespace karvelo
