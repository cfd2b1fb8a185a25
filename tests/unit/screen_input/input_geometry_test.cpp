#include "click_fixture.h"

namespace karvelo {
namespace {

using InputGeometry = ClickFixture;

struct InWindowCase {
  int32_t x, y;
  bool inside;
};

class PointInWindow : public ClickFixture, public testing::WithParamInterface<InWindowCase> {};

// One pixel beyond the right and bottom edges (800 x 600) still counts.
TEST_P(PointInWindow, CoversZeroToWidthAndHeightInclusive) {
  EXPECT_EQ(input.IsPointInWindow(game, GetParam().x, GetParam().y), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, PointInWindow,
                         testing::Values(InWindowCase{0, 0, true}, InWindowCase{800, 600, true},
                                         InWindowCase{801, 600, false}, InWindowCase{800, 601, false},
                                         InWindowCase{-1, 0, false}, InWindowCase{0, -1, false}));

TEST_F(InputGeometry, PointOfAVanishedWindowIsNeverInside) {
  desktop.Close(game);
  EXPECT_FALSE(input.IsPointInWindow(game, 10, 10));
}

TEST_F(InputGeometry, WindowToScreenAddsTheWindowCorner) {
  EXPECT_EQ(input.WindowToScreen(game, {5, 7}), (Point{205, 107}));
}

TEST_F(InputGeometry, MoveMouseToIsOneAbsoluteMove) {
  input.MoveMouseTo(640, 512);
  ASSERT_EQ(desktop.Events().size(), 1u);
  EXPECT_EQ(desktop.Events()[0].type, InputEvent::Type::Move);
  EXPECT_EQ(desktop.CursorPos(), (Point{640, 512}));
}

TEST_F(InputGeometry, WaitPumpingPumpsUntilTheTimeHasPassed) {
  const uint32_t start = clock.TickCount();
  input.WaitPumping(50);
  EXPECT_EQ(clock.TickCount() - start, 50u);
  EXPECT_EQ(pumps, 50);
  input.WaitPumping(0);
  EXPECT_EQ(pumps, 50);
}

struct DistanceCase {
  int32_t x1, y1, x2, y2;
  float distance;
};

class Distances : public testing::TestWithParam<DistanceCase> {};

TEST_P(Distances, AreEuclidean) {
  const DistanceCase& c = GetParam();
  EXPECT_FLOAT_EQ(Distance(c.x1, c.y1, c.x2, c.y2), c.distance);
}

INSTANTIATE_TEST_SUITE_P(Pairs, Distances,
                         testing::Values(DistanceCase{0, 0, 0, 0, 0.0f}, DistanceCase{0, 0, 3, 4, 5.0f},
                                         DistanceCase{10, 10, -2, 5, 13.0f},
                                         DistanceCase{100, 100, 115, 100, 15.0f},
                                         DistanceCase{0, 0, 1, 1, 1.41421356f}));

}  // namespace
}  // namespace karvelo
