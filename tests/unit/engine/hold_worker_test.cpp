#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/hold_chain.h"
#include "engine/hold_worker.h"
#include "unit/engine/engine_fixture.h"

namespace karvelo {
namespace {

using test::kDeal;
using test::kDrawPhase;
using test::PointOf;
using test::Signature;
using test::TableHand;

// A bound no wait reaches: a wake-up that never comes hangs the test.
constexpr std::chrono::hours kForever{1};

class HoldWorker : public test::EngineTest {
 protected:
  // Plays one hold as the controller does: decide, wait for the worker,
  // "click" the answer by marking that card held on the table, until the
  // answer is the deal button. Returns the clicked positions.
  std::vector<int> PlayHold() {
    std::vector<int> clicks;
    for (int step = 0; step < 8; ++step) {
      engine.Decide(kDrawPhase);
      test::WaitWhileEngineBusy();
      const Point answer = clickPoint.Load();
      if (answer == kDeal) return clicks;
      int clicked = -1;
      for (size_t i = 0; i < liveHand.size(); ++i) {
        if (PointOf(liveHand[i]) == answer) clicked = static_cast<int>(i);
      }
      EXPECT_GE(clicked, 0) << "answer (" << answer.x << ", " << answer.y << ") is no card";
      if (clicked < 0) return clicks;
      liveHand[clicked].held = true;
      clicks.push_back(clicked);
    }
    ADD_FAILURE() << "the hold never reached the deal button";
    return clicks;
  }
};

TEST_F(HoldWorker, FirstCallStartsAComputationThatAnswersTheFirstCardToHold) {
  liveHand = TableHand("Kc 4c 7s 4d 9h");
  const ActionList first = engine.Decide(kDrawPhase);
  EXPECT_TRUE(first.empty() || first == ActionList{ACTION_CLICK});
  ASSERT_TRUE(engine.AwaitComputation(kForever));
  EXPECT_FALSE(engineBusy.load());
  EXPECT_EQ(clickPoint.Load(), PointOf(liveHand[1]));
  EXPECT_EQ(lastSignature, kDrawPhase);
  EXPECT_FALSE(Engine::HandsDiffer(evaluatedHand, liveHand));
}

TEST_F(HoldWorker, HoldsCardByCardInSequenceOrderThenDraws) {
  liveHand = TableHand("Js 2c 9d Th 8c");
  EXPECT_EQ(PlayHold(), (std::vector<int>{4, 2, 3, 0}));
}

TEST_F(HoldWorker, UnchangedReadingStartsNoComputation) {
  liveHand = TableHand("Kc 4c 7s 4d 9h");
  engine.Decide(kDrawPhase);
  test::WaitWhileEngineBusy();
  const Point marker{7, 7};  // a new computation would overwrite it
  clickPoint.Store(marker);
  for (card& c : liveHand) c.x += 25;  // only moved on the screen
  EXPECT_EQ(engine.Decide(kDrawPhase), ActionList{ACTION_CLICK});
  EXPECT_FALSE(engineBusy.load());
  EXPECT_EQ(clickPoint.Load(), marker);
}

TEST_F(HoldWorker, ComputationWithoutTheDrawCaptionAnswersNothing) {
  liveHand = TableHand("Kc 4c 7s 4d 9h");
  engine.Decide(Signature({SIG_DEAL}));
  test::WaitWhileEngineBusy();
  EXPECT_EQ(clickPoint.Load(), (Point{-1, -1}));
  EXPECT_TRUE(engine.Decide(Signature({SIG_DEAL})).empty());
}

TEST_F(HoldWorker, ANewComputationDropsTheLastAnswerAtOnce) {
  // The last answer belongs to the last hand: played now it would click a
  // stale point. The computations below answer (-1, -1) (no draw caption), so
  // a valid point can only be the stale one; each round starts from a valid
  // answer and a changed hand.
  for (int round = 0; round < 200; ++round) {
    test::WaitWhileEngineBusy();
    clickPoint.Store({7, 7});
    liveHand = TableHand(round % 2 ? "Kc 4c 7s 4d 9h" : "2c 5d 7h 9s Jd");
    ASSERT_TRUE(engine.Decide(Signature({SIG_DEAL})).empty()) << "round " << round;
  }
  test::WaitWhileEngineBusy();
  EXPECT_EQ(clickPoint.Load(), (Point{-1, -1}));
}

TEST_F(HoldWorker, WhileBusyTheWorkingCopiesStayAndNoComputationStarts) {
  workHand = TableHand("Kc 4c 7s 4d 9h");
  workSignature = kDrawPhase;
  const Hand working = workHand;
  test::SimulatedBusyWorker busy;
  liveHand = TableHand("2c 3c 4c 5c 6c");
  shownBet = 4;
  EXPECT_TRUE(engine.Decide(Signature({SIG_DEAL})).empty());
  EXPECT_FALSE(engine.AwaitComputation(std::chrono::microseconds(0))) << "the computation still runs";
  EXPECT_FALSE(Engine::HandsDiffer(workHand, working));
  EXPECT_EQ(workSignature, kDrawPhase);
  EXPECT_EQ(workBet, 0);
  EXPECT_TRUE(lastSignature.empty()) << "no computation was started";
}

TEST_F(HoldWorker, ManyHoldsMatchTheStrategysChain) {
  std::mt19937 generator(7);
  std::vector<card> deck;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) deck.emplace_back(rank, suit);
  }
  for (int deal = 0; deal < 150; ++deal) {
    std::shuffle(deck.begin(), deck.end(), generator);
    Hand table(deck.begin(), deck.begin() + 5);
    for (size_t i = 0; i < table.size(); ++i) table[i].x = 40 + 90 * static_cast<int>(i), table[i].y = 300;
    Hand expected = table;
    const HoldChain chain = RunHoldChain(expected);
    liveHand = table;
    EXPECT_EQ(PlayHold(), chain.clicks) << "deal " << deal;
  }
}

TEST_F(HoldWorker, NextHoldAnswersCardPointsThenTheDealPoint) {
  workHand = TableHand("2c 5d 7h 9s Jd");
  EXPECT_EQ(engine.NextHold(), PointOf(workHand[4]));
  workHand[4].held = true;
  EXPECT_EQ(engine.NextHold(), kDeal);
  dealPoint.Store({0, 0});
  EXPECT_EQ(engine.NextHold(), (Point{0, 0})) << "before the game area is found";
  workHand.pop_back();
  EXPECT_EQ(engine.NextHold(), (Point{-1, -1})) << "an incomplete hand gets no click";
}

TEST(HoldWorkerThread, EveryRequestRunsOnTheSameThreadOtherThanTheCaller) {
  std::set<std::thread::id> runners;
  std::atomic<bool> done{false};
  HoldWorkerThread worker([&] {
    runners.insert(std::this_thread::get_id());
    done.store(true, std::memory_order_release);
  });
  for (int request = 0; request < 200; ++request) {
    done.store(false);
    ASSERT_TRUE(worker.Request());
    while (!done.load(std::memory_order_acquire)) std::this_thread::yield();
  }
  ASSERT_EQ(runners.size(), 1u);
  EXPECT_NE(*runners.begin(), std::this_thread::get_id());
}

TEST(HoldWorkerThread, ARequestMadeJustBeforeDestructionStillRuns) {
  std::atomic<int> runs{0};
  {
    HoldWorkerThread worker([&] { runs.fetch_add(1); });
    ASSERT_TRUE(worker.Request());
  }
  EXPECT_EQ(runs.load(), 1);
}

TEST(HoldWorkerThread, WithoutARequestNoThreadRunsTheJob) {
  std::atomic<int> runs{0};
  {
    HoldWorkerThread worker([&] { runs.fetch_add(1); });
    EXPECT_TRUE(worker.AwaitIdle(std::chrono::microseconds(0)));
  }
  EXPECT_EQ(runs.load(), 0);
}

TEST(HoldWorkerThread, AwaitIdleReturnsOnceTheRunHasEndedWithItsWorkVisible) {
  // The runs take from nothing to a few hundred yields, so the wait begins
  // before, during and after a run's end.
  int runs = 0;  // plain: only the wait's hand-over makes it safe to read
  int length = 0;
  HoldWorkerThread worker([&] {
    for (int i = 0; i < length; ++i) std::this_thread::yield();
    ++runs;
  });
  for (int request = 0; request < 500; ++request) {
    length = request % 7 * 40;
    ASSERT_TRUE(worker.Request());
    ASSERT_TRUE(worker.AwaitIdle(kForever)) << "request " << request;
    ASSERT_EQ(runs, request + 1) << "the wait ended before the run";
  }
}

TEST(HoldWorkerThread, ARunOutlastingTheWaitIsLeftRunningAndAwaitedLater) {
  std::promise<void> gate;
  std::atomic<int> runs{0};
  HoldWorkerThread worker([&runs, open = gate.get_future().share()] {
    open.wait();
    runs.fetch_add(1);
  });
  ASSERT_TRUE(worker.Request());
  EXPECT_FALSE(worker.AwaitIdle(std::chrono::milliseconds(1)));
  EXPECT_EQ(runs.load(), 0);
  gate.set_value();
  EXPECT_TRUE(worker.AwaitIdle(kForever));
  EXPECT_EQ(runs.load(), 1);
}

}  // namespace
}  // namespace karvelo
