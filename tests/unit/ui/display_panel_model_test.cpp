#include <gtest/gtest.h>

#include <string>

#include "ui/display_panel_model.h"

namespace karvelo {
namespace {

const ActionList kClick{ACTION_CLICK};
const Rect kCardArea{100, 50, 475, 236};  // 376 x 187 game-window pixels

std::string Signature(int markedPosition) {
  std::string s(20, '.');
  if (markedPosition >= 0) s[markedPosition] = 'X';
  return s;
}

TEST(DisplayPanelModel, EmptySignatureShowsOnlyTheSkin) {
  DisplayPanelModel m;
  m.ShowActions(kClick, {200, 100}, kCardArea);
  const auto plan = m.Paint(true, kCardArea);
  EXPECT_FALSE(plan.showPictures);
  EXPECT_TRUE(plan.marks.empty());
  EXPECT_FALSE(m.blinkPhase());  // nothing advanced
}

TEST(DisplayPanelModel, LargeCardAreaShrinksIntoTheBoxAndMarksItsCorner) {
  DisplayPanelModel m;
  m.SetSignature(Signature(-1));
  m.ShowActions(kClick, {kCardArea.left, kCardArea.top}, kCardArea);
  const auto plan = m.Paint(false, kCardArea);
  EXPECT_TRUE(plan.showPictures);
  EXPECT_FALSE(plan.controlSnapshot.has_value());
  EXPECT_EQ(plan.cardSize, (Size{210, 160}));
  ASSERT_EQ(plan.marks.size(), 1u);
  EXPECT_EQ(plan.marks[0], (Point{-11, -6}));
}

TEST(DisplayPanelModel, MarkPositionScalesTheClickPointIntoThePicture) {
  struct Case { Rect area; Point click; Point mark; Size shown; };
  for (const Case& c : {
           Case{kCardArea, {475, 236}, {210, 165}, {210, 160}},  // 210/376*375+1, 160/187*186+6
           Case{{0, 0, 99, 79}, {50, 40}, {51, 46}, {100, 80}},   // small area keeps its size
           Case{{0, 0, 0, 0}, {30, 20}, {31, 26}, {1, 1}},        // nothing captured yet
       }) {
    DisplayPanelModel m;
    m.ShowActions(kClick, c.click, c.area);
    EXPECT_EQ(m.marks()[0], c.mark);
    EXPECT_EQ(CardPictureSize(c.area), c.shown);
  }
}

TEST(DisplayPanelModel, MarkOnAControlPointShowsThatControlsSnapshot) {
  const Rect area{0, 0, 0, 0};  // scale 1: the mark lands at click + (1, 6)
  DisplayPanelModel m;
  m.SetSignature(Signature(14));
  m.ShowActions(kClick, {60, 54}, area);
  ASSERT_EQ(m.marks()[0], DisplayPanelModel::ControlPoint(14));
  auto plan = m.Paint(false, area);
  EXPECT_EQ(plan.controlSnapshot, 14);
  EXPECT_EQ(plan.marks, (std::vector<Point>{{49, 48}}));

  m.SetSignature(Signature(15));  // the control at that point is not shown: card picture
  m.ShowActions(kClick, {60, 54}, area);
  plan = m.Paint(false, area);
  EXPECT_FALSE(plan.controlSnapshot.has_value());
}

TEST(DisplayPanelModel, RepeatedMarkKeepsTheBlinkPhaseAMovedOneResetsIt) {
  DisplayPanelModel m;
  m.SetSignature(Signature(-1));
  m.ShowActions(kClick, {200, 100}, kCardArea);
  m.Paint(true, kCardArea);
  ASSERT_TRUE(m.blinkPhase());
  m.ShowActions(kClick, {200, 100}, kCardArea);
  EXPECT_TRUE(m.blinkPhase());
  m.ShowActions(kClick, {300, 100}, kCardArea);
  EXPECT_FALSE(m.blinkPhase());
  m.Paint(true, kCardArea);
  m.ShowActions({}, {0, 0}, kCardArea);  // empty result after a mark
  EXPECT_FALSE(m.blinkPhase());
}

TEST(DisplayPanelModel, WithAlwaysHintTheMarkBlinksForSevenPaints) {
  DisplayPanelModel m;
  m.SetSignature(Signature(-1));
  m.ShowActions(kClick, {200, 100}, kCardArea);
  for (int paint = 1; paint <= 10; ++paint) {
    const bool drawn = !m.Paint(true, kCardArea).marks.empty();
    EXPECT_EQ(drawn, paint <= 7 && paint % 2 == 1) << "paint " << paint;
  }
}

TEST(DisplayPanelModel, WithoutAlwaysHintTheMarkShowsOnce) {
  DisplayPanelModel m;
  m.SetSignature(Signature(-1));
  m.ShowActions(kClick, {200, 100}, kCardArea);
  EXPECT_EQ(m.Paint(false, kCardArea).marks.size(), 1u);
  EXPECT_TRUE(m.Paint(false, kCardArea).marks.empty());
}

// The screen reader's pictures: one control snapshot (position 14) and the card picture.
class FixedPictures final : public DisplayPictures {
 public:
  const Bitmap* ControlSnapshot(int position) const override { return position == 14 ? &snapshot : nullptr; }
  const Bitmap* CardPicture() const override { return &card; }
  Rect CardPictureRect() const override { return area; }

  Bitmap snapshot{30, 12};
  Bitmap card{376, 187};
  Rect area = kCardArea;
};

TEST(DisplayPanelModel, DrawingResolvesWhichPictureGoesWhere) {
  FixedPictures pictures;
  DisplayPanelModel m;
  EXPECT_FALSE(m.Draw(false, &pictures, {212, 178}).picture) << "empty signature: only the skin";

  m.SetSignature(Signature(-1));
  auto drawing = m.Draw(false, &pictures, {212, 178});
  ASSERT_TRUE(drawing.picture);
  EXPECT_EQ(drawing.picture->bitmap, &pictures.card);
  EXPECT_EQ(drawing.picture->at, DisplayPanelModel::kCardPictureAt);
  EXPECT_EQ(drawing.picture->size, (Size{210, 160}));
  EXPECT_TRUE(drawing.picture->stretched);

  pictures.area = {0, 0, 0, 0};
  m.SetSignature(Signature(14));
  m.ShowActions(kClick, {60, 54}, pictures.area);
  drawing = m.Draw(false, &pictures, {212, 178});
  ASSERT_TRUE(drawing.picture);
  EXPECT_EQ(drawing.picture->bitmap, &pictures.snapshot);
  EXPECT_EQ(drawing.picture->at, DisplayPanelModel::ControlPoint(14));
  EXPECT_EQ(drawing.picture->size, (Size{30, 12}));
  EXPECT_FALSE(drawing.picture->stretched);
  EXPECT_EQ(drawing.marks, (std::vector<Point>{{49, 48}}));

  drawing = m.Draw(false, nullptr, {212, 178});  // nothing captured yet
  ASSERT_TRUE(drawing.picture);
  EXPECT_EQ(drawing.picture->bitmap, nullptr);
}

TEST(DisplayPanelModel, TrainerNoteSitsInABoxAtTheBottom) {
  FixedPictures pictures;
  DisplayPanelModel m;
  m.SetSignature(Signature(-1));
  EXPECT_FALSE(m.Draw(false, &pictures, {212, 178}).noteBox);

  m.SetNote({"You held Jh", "Best hold"});
  const auto drawing = m.Draw(false, &pictures, {212, 178});
  ASSERT_TRUE(drawing.noteBox);
  EXPECT_EQ(*drawing.noteBox, (Rect{0, 155, 211, 177}));  // two lines of 11 pixels and one above
  ASSERT_EQ(drawing.note.size(), 2u);
  EXPECT_EQ(drawing.note[0].text, "You held Jh");
  EXPECT_EQ(drawing.note[0].at, (Point{3, 156}));
  EXPECT_EQ(drawing.note[1].at, (Point{3, 167}));

  m.SetNote({});
  EXPECT_FALSE(m.Draw(false, &pictures, {212, 178}).noteBox);
}

}  // namespace
}  // namespace karvelo
