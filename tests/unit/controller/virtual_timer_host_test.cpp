#include "platform/fake/virtual_timer_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvelo {
namespace {

using Firings = std::vector<VirtualTimerHost::Firing>;

class VirtualTimerHostTest : public ::testing::Test {
 protected:
  VirtualTimerHostTest() {
    host.SetHandler([this](int id) {
      if (onFire) onFire(id);
    });
  }
  ManualClock clock{0xFFFFFF00u};  // wraps during the tests
  VirtualTimerHost host{clock};
  std::function<void(int)> onFire;
};

TEST_F(VirtualTimerHostTest, RepeatsUntilKilledInOrderOfDueTime) {
  host.SetTimer(1, 300);
  host.SetTimer(2, 200);
  host.Advance(600);
  EXPECT_EQ(host.Firings(), (Firings{{200, 2}, {300, 1}, {400, 2}, {600, 1}, {600, 2}}));
  host.KillTimer(2);
  host.ClearFirings();
  host.Advance(300);
  EXPECT_EQ(host.Firings(), (Firings{{900, 1}}));
  EXPECT_EQ(clock.TickCount(), 0xFFFFFF00u + 900);
}

TEST_F(VirtualTimerHostTest, SettingARunningTimerRestartsIt) {
  host.SetTimer(1, 500);
  host.Advance(400);
  host.SetTimer(1, 300);
  EXPECT_EQ(host.DueIn(1), 300u);
  EXPECT_EQ(host.Period(1), 300u);
  host.Advance(300);
  EXPECT_EQ(host.Firings(), (Firings{{700, 1}}));
}

TEST_F(VirtualTimerHostTest, TimeSpentInAHandlerDelaysTheNextFiring) {
  // Kill first, re-arm at the end: the period runs from the handler's end.
  onFire = [this](int id) {
    host.KillTimer(id);
    clock.Advance(50);
    host.SetTimer(id, 100);
  };
  host.SetTimer(7, 100);
  host.Advance(400);
  EXPECT_EQ(host.Firings(), (Firings{{100, 7}, {250, 7}, {400, 7}}));
  EXPECT_EQ(host.Now(), 450u);  // the last handler ran past the end
}

TEST_F(VirtualTimerHostTest, FiringsMissedDuringALongHandlerMergeIntoOne) {
  host.SetTimer(1, 100);
  host.SetTimer(2, 1000);
  onFire = [this](int id) {
    if (id == 2) clock.Advance(350);
  };
  host.Advance(1500);
  EXPECT_EQ(host.Firings(), (Firings{{100, 1}, {200, 1}, {300, 1}, {400, 1}, {500, 1}, {600, 1}, {700, 1},
                                     {800, 1}, {900, 1}, {1000, 1}, {1000, 2}, {1350, 1}, {1450, 1}}));
}

TEST_F(VirtualTimerHostTest, AHandlerMayPumpNestedFirings) {
  host.SetTimer(1, 100);
  host.SetTimer(2, 30);
  onFire = [this](int id) {
    if (id == 1) {
      host.KillTimer(1);
      host.Advance(70);
    }
  };
  host.Advance(200);
  EXPECT_EQ(host.Firings(), (Firings{{30, 2}, {60, 2}, {90, 2}, {100, 1}, {120, 2}, {150, 2}, {180, 2}}));
  EXPECT_EQ(host.Now(), 200u);
}

TEST_F(VirtualTimerHostTest, ZeroPeriodStillLetsTimePass) {
  host.SetTimer(1, 0);
  host.Advance(3);
  EXPECT_EQ(host.Firings(), (Firings{{1, 1}, {2, 1}, {3, 1}}));
}

}  // namespace
}  // namespace karvelo
