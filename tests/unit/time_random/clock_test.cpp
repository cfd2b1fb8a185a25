#include <gtest/gtest.h>

#include "platform/fake/manual_clock.h"
#include "platform/posix/system_clock.h"

namespace karvelo {
namespace {

TEST(ManualClock, ElapsedTimeSurvivesTheWrap) {
  ManualClock clock(0xFFFFFF00u);
  const uint32_t start = clock.TickCount();
  clock.Advance(0x200);
  clock.Sleep(5);
  EXPECT_EQ(clock.TickCount() - start, 0x205u);
  EXPECT_LT(clock.TickCount(), start);
}

TEST(SystemClock, TickNeverGoesBackAndSleepWaits) {
  SystemClock clock;
  const uint32_t start = clock.TickCount();
  clock.Sleep(20);
  EXPECT_GE(clock.TickCount() - start, 20u);
}

TEST(SystemClock, LocalTimeIsAPlausibleDate) {
  SystemClock clock;
  const LocalDateTime now = clock.Now();
  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_LE(now.hour, 23);
}

}  // namespace
}  // namespace karvelo
