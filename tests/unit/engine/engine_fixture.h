#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <thread>

#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/game_inputs.h"
#include "engine/hand_text.h"
#include "engine/hands.h"
#include "engine/signature.h"
#include "platform/fake/manual_clock.h"
#include "platform/fake/scripted_random.h"
#include "settings/pay_table_choice.h"
#include "settings/settings.h"

namespace karvelo::test {

inline constexpr Point kBetOne{100, 500};
inline constexpr Point kBetMax{200, 500};
inline constexpr Point kDeal{300, 500};

// A signature showing the given positions.
inline std::string Signature(std::initializer_list<int> shown) {
  std::string signature(20, '.');
  for (const int position : shown) signature[position] = 'X';
  return signature;
}

// The hold phase: cards dealt, the draw caption shown.
inline const std::string kDrawPhase = Signature({SIG_DRAW});

inline Point PointOf(const card& c) { return {c.x, c.y}; }

// Five cards from text, laid out left to right with distinct click points.
inline Hand TableHand(const char* text) {
  std::string error;
  Hand hand = ParseHand(text, error).value_or(Hand{});
  EXPECT_EQ(hand.size(), 5u) << text << ": " << error;
  for (size_t i = 0; i < hand.size(); ++i) {
    hand[i].x = 40 + 90 * static_cast<int>(i);
    hand[i].y = 300;
  }
  return hand;
}

inline void WaitWhileEngineBusy() {
  while (engineBusy.load(std::memory_order_acquire)) std::this_thread::yield();
}

// Marks a hold computation as running without starting a worker, so a test
// can see what Decide does meanwhile; cleared when it goes out of scope.
class SimulatedBusyWorker {
 public:
  SimulatedBusyWorker() { engineBusy.store(true, std::memory_order_release); }
  ~SimulatedBusyWorker() { engineBusy.store(false, std::memory_order_release); }
};

// Fresh process-wide engine state and inputs for each test.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    WaitWhileEngineBusy();
    clickPoint.Store({-1, -1});
    workSignature.clear();
    lastSignature.clear();
    workBet = 0;
    workStrategy = kRuleStrategy;
    workPayRow = NamedPayRow(kNineSixPayTable);
    targetBet = 0;
    targetBetTime = 0;
    targetBetDrawn = false;
    liveHand.clear();
    workHand.clear();
    evaluatedHand.clear();
    dealPoint.Store(kDeal);
    betOnePoint = kBetOne;
    betMaxPoint = kBetMax;
    shownBet = 0;
  }

  ManualClock clock{5000};
  ScriptedRandom random;
  Settings config;
  Engine engine{clock, random, config};
};

}  // namespace karvelo::test
