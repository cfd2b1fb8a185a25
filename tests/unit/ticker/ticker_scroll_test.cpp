#include "ticker/ticker_scroll.h"

#include <gtest/gtest.h>

#include <string>

namespace karvelo {
namespace {

const std::string kForty = "0123456789abcdefghijABCDEFGHIJklmnopqrst";

TEST(TickerScroll, TextThatFitsStaysStill) {
  TickerScroll scroll;
  for (int step = 0; step < 5; ++step) {
    EXPECT_EQ(scroll.Step("short", 5), "short");
    EXPECT_EQ(scroll.position(), 0u);
  }
}

TEST(TickerScroll, FortyCharactersWithTwentyFittingMoveOneCharacterPerStep) {
  ASSERT_EQ(kForty.size(), 40u);
  TickerScroll scroll;
  for (size_t step = 0; step < 40; ++step) {
    const std::string tail = kForty.substr(step);
    // Once fewer than the twenty fitting characters remain, the beginning follows.
    const std::string expected = tail.size() < 20 ? tail + " ... " + kForty : tail;
    EXPECT_EQ(scroll.Step(kForty, 20), expected) << "step " << step;
  }
  EXPECT_EQ(scroll.position(), 0u);
  EXPECT_EQ(scroll.Step(kForty, 20), kForty);
}

TEST(TickerScroll, ShrinkingTextStartsAgainAtItsBeginning) {
  const std::string sixty = kForty + kForty.substr(0, 20);
  TickerScroll scroll;
  for (int step = 0; step < 30; ++step) scroll.Step(sixty, 20);
  ASSERT_EQ(scroll.position(), 30u);

  const std::string twentyFive = kForty.substr(0, 25);
  EXPECT_EQ(scroll.Step(twentyFive, 20), twentyFive);
  EXPECT_EQ(scroll.position(), 1u);
}

TEST(TickerScroll, RebuiltTextScrollsOnWhereItWas) {
  TickerScroll scroll;
  for (int step = 0; step < 3; ++step) scroll.Step(kForty, 20);
  const std::string rebuilt = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  EXPECT_EQ(scroll.Step(rebuilt, 20), "DEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(TickerScroll, FittingTextKeepsThePositionForLater) {
  TickerScroll scroll;
  for (int step = 0; step < 4; ++step) scroll.Step(kForty, 20);
  EXPECT_EQ(scroll.Step("fits", 4), "fits");
  EXPECT_EQ(scroll.Step(kForty, 20), kForty.substr(4));
}

// Every character `glyph` pixels wide in a strip `width` pixels wide.
TickerMetrics EvenMetrics(int glyph, int width) {
  TickerMetrics metrics;
  metrics.stripWidth = width;
  metrics.glyphWidths.fill(glyph);
  return metrics;
}

TEST(TickerMetrics, CountsTheLeadingCharactersThatFit) {
  TickerMetrics metrics = EvenMetrics(10, 45);
  metrics.glyphWidths['i'] = 3;
  metrics.glyphWidths['W'] = 20;
  EXPECT_EQ(metrics.FittingCharacters("abcdefgh"), 4u);
  EXPECT_EQ(metrics.FittingCharacters("iiiiiiiiiiiiiiiiiii"), 15u);
  EXPECT_EQ(metrics.FittingCharacters("WWa"), 2u);
  EXPECT_EQ(metrics.FittingCharacters("abcd"), 4u) << "exactly the strip's width fits";
  EXPECT_EQ(metrics.FittingCharacters(""), 0u);
}

TEST(TickerScroll, MeasuredStepsDrawWhatReachesIntoTheStripOfTheSameText) {
  // 20 characters fit into 200 pixels; the drawn text runs a quarter beyond for kerning: 25.
  const TickerMetrics metrics = EvenMetrics(10, 200);
  TickerScroll whole, measured;
  for (size_t step = 0; step < 45; ++step) {
    EXPECT_EQ(measured.Step(kForty, metrics), whole.Step(kForty, 20).substr(0, 25)) << "step " << step;
    EXPECT_EQ(measured.position(), whole.position());
  }
  EXPECT_EQ(measured.Step("fits", metrics), "fits");
}

TEST(TickerScroll, AMeasuredStepOfAVeryLongTextDrawsOnlyTheStrip) {
  const std::string huge(1 << 20, 'x');
  for (const int glyph : {7, 0}) {  // zero-width characters still end the strip
    TickerScroll scroll;
    const TickerMetrics metrics = EvenMetrics(glyph, 140);
    for (size_t step = 0; step < 3; ++step) {
      EXPECT_LE(scroll.Step(huge, metrics).size(), 175u) << "glyph " << glyph;
      EXPECT_EQ(scroll.position(), step + 1);
    }
  }
}

}  // namespace
}  // namespace karvelo
