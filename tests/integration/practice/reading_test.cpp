// The reader reads every frame the practice table can show: anchors of every
// look, ranks in both inks, suits, hold labels, captions by phase, the bet and
// token counts, all from frames drawn by the in-process renderer.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "practice/cpp/art.h"
#include "practice/cpp/frame.h"
#include "practice/cpp/showcase.h"
#include "recog/glyph_table.h"
#include "table_reader.h"

namespace karvelo::practice {
namespace {

using test::TableReader;

class PracticeReading : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art_ = LoadArt(); }
  static void TearDownTestSuite() { art_.reset(); }
  void SetUp() override { ASSERT_TRUE(art_.has_value()) << "practice art not readable"; }

  void Show(const TableState& state, const std::string& look = "a") {
    reader_.Show(RenderFrame(*art_, look, state));
  }
  Point Anchor() const { return art_->layout.anchor; }

  static std::optional<Art> art_;
  TableReader reader_;
};

std::optional<Art> PracticeReading::art_;

struct LookCase {
  const char* look;
  int anchorTemplate;
  int dy;  // where the reader's anchor lies below the table's own anchor point
};

// In look c the first primary template, A, already fits inside C's taller bar
// one row higher; the table leaves a row of room around everything it shows.
constexpr LookCase kLooks[] = {
    {"a", 998, 0}, {"b", 997, 0}, {"c", 998, -1}, {"frame", 157, 0}, {"frame-small", 175, 0}};

TEST_F(PracticeReading, FindsTheAnchorOfEveryLookAndNothingElse) {
  for (const LookCase& c : kLooks) {
    for (const char* shows : {"betting", "hold"}) {
      SCOPED_TRACE(std::string(c.look) + " " + shows);
      Show(*ShowcaseState(shows), c.look);
      const auto anchor = reader_.LocateAnchor();
      ASSERT_TRUE(anchor.has_value());
      EXPECT_EQ(reader_.anchorTemplate(), c.anchorTemplate);
      EXPECT_EQ(*anchor, (Point{Anchor().x, Anchor().y + c.dy}));
    }
  }
}

TEST_F(PracticeReading, EveryLookShowsTheSameReadableTable) {
  for (const LookCase& c : kLooks) {
    SCOPED_TRACE(c.look);
    TableState state = *ShowcaseState("hold");
    state.cards = {12, 13 + 8, 26 + 9, 39 + 10, 13 + 3};  // AC TS JH QD 5S
    state.held = {true, false, true, false, true};
    state.bet = 4;
    state.tokens = 12345;
    Show(state, c.look);
    const Point a = *reader_.LocateAnchor();
    const int ranks[] = {14, 10, 11, 12, 5};
    const int suits[] = {1, 2, 3, 4, 2};
    for (int i = 0; i < 5; ++i) {
      bool red = false;
      EXPECT_EQ(reader_.ReadRank(a, i, red), ranks[i]) << "card " << i;
      EXPECT_EQ(reader_.ReadSuit(a, i), suits[i]) << "card " << i;
      EXPECT_EQ(reader_.ReadHeld(a, i), state.held[i]) << "card " << i;
    }
    EXPECT_EQ(reader_.ReadBet(a), 4);
    EXPECT_EQ(reader_.ReadTokens(a), 12345);
    EXPECT_TRUE(reader_.CaptionShown(a, 168));
    for (int resource : {166, 167, 169}) EXPECT_FALSE(reader_.CaptionShown(a, resource)) << resource;

    Show(*ShowcaseState("betting"), c.look);
    const Point b = *reader_.LocateAnchor();
    for (int resource : {166, 167, 169}) EXPECT_TRUE(reader_.CaptionShown(b, resource)) << resource;
    EXPECT_FALSE(reader_.CaptionShown(b, 168));
    for (int i = 0; i < 5; ++i) {
      bool red = false;
      EXPECT_EQ(reader_.ReadRank(b, i, red), 0) << "card backs show no rank";
      EXPECT_EQ(reader_.ReadSuit(b, i), 0);
    }
  }
}

TEST_F(PracticeReading, ReadsEveryCardAtEveryPositionInItsInk) {
  for (int card = 0; card < 52; ++card) {
    TableState state = *ShowcaseState("betting");
    state.dealtOnce = true;
    for (int i = 0; i < 5; ++i) state.cards[i] = (card + 11 * i) % 52;
    Show(state);
    for (int i = 0; i < 5; ++i) {
      const int shown = state.cards[i];
      SCOPED_TRACE(CardCode(shown) + " at " + std::to_string(i));
      bool red = false;
      EXPECT_EQ(reader_.ReadRank(Anchor(), i, red), shown % 13 + 2);
      EXPECT_EQ(red, shown / 13 >= 2) << "hearts and diamonds are read with the red ink only";
      const int suitCodes[] = {1, 2, 3, 4};
      EXPECT_EQ(reader_.ReadSuit(Anchor(), i), suitCodes[shown / 13]);
      EXPECT_FALSE(reader_.ReadHeld(Anchor(), i));
    }
  }
}

TEST_F(PracticeReading, ReadsEveryTokenCountAndBet) {
  // Every count around the start and the small ones (all digit pairs side by
  // side), every digit repeated up to nine places (with commas), and the widest.
  std::vector<int> counts;
  for (int n = 0; n <= 120; ++n) counts.push_back(n);
  for (int n = 980; n <= 1120; ++n) counts.push_back(n);
  for (int digit = 1; digit <= 9; ++digit) {
    int repeated = 0;
    for (int places = 1; places <= 9; ++places) counts.push_back(repeated = repeated * 10 + digit);
  }
  for (int n : {1234567890, 1000000000, INT_MAX}) counts.push_back(n);
  for (int tokens : counts) {
    const int bet = tokens % 5 + 1;
    Show(ShowingNumbers(tokens, bet));
    ASSERT_EQ(reader_.ReadTokens(Anchor()), tokens);
    ASSERT_EQ(reader_.ReadBet(Anchor()), bet) << "with " << tokens << " tokens";
  }
}

}  // namespace
}  // namespace karvelo::practice
