#include "ui/display_panel_model.h"

#include <algorithm>

namespace karvelo {

namespace {

int Extent(int64_t length, int box) { return static_cast<int>(std::min<int64_t>(length, box)); }

}  // namespace

Point DisplayPanelModel::ControlPoint(int position) { return {60 + (position - kFirstControl), 60}; }

Size CardPictureSize(const Rect& r) {
  return {Extent(r.width(), DisplayPanelModel::kCardPictureBox.width),
          Extent(r.height(), DisplayPanelModel::kCardPictureBox.height)};
}

DisplayPanelModel::DisplayPanelModel() {
  marks_.fill(kEmptySlot);
  previousMarks_.fill(kEmptySlot);
}

void DisplayPanelModel::ShowActions(const ActionList& actions, Point clickPoint,
                                    const Rect& cardPictureRect) {
  paintCount_ = 0;
  marks_.fill(kEmptySlot);
  if (!actions.empty()) {
    const Size shown = CardPictureSize(cardPictureRect);
    const double w = static_cast<double>(cardPictureRect.width());
    const double h = static_cast<double>(cardPictureRect.height());
    marks_[0] = {static_cast<int>(shown.width / w * (clickPoint.x - cardPictureRect.left) + kCardPictureAt.x),
                 static_cast<int>(shown.height / h * (clickPoint.y - cardPictureRect.top) + kCardPictureAt.y)};
  }
  if (marks_ != previousMarks_) blinkPhase_ = false;
  previousMarks_ = marks_;
}

DisplayPanelModel::PaintPlan DisplayPanelModel::Paint(bool alwaysHint, const Rect& cardPictureRect) {
  PaintPlan plan;
  lastPaintDrewMarks_ = false;
  if (signature_.empty()) return plan;
  plan.showPictures = true;

  for (int i = kFirstControl; i <= kLastControl; ++i) {
    if (static_cast<int>(signature_.size()) > i && signature_[i] == 'X' && marks_[0] == ControlPoint(i)) {
      plan.controlSnapshot = i;
      break;
    }
  }
  plan.cardSize = CardPictureSize(cardPictureRect);

  for (Point& slot : marks_) {
    if (slot.x < 0 || slot.y < 0) continue;
    if (!(blinkPhase_ && alwaysHint)) plan.marks.push_back({slot.x - kMarkHotSpot, slot.y - kMarkHotSpot});
    if (paintCount_ > 5 || !alwaysHint) slot = kEmptySlot;
  }
  ++paintCount_;
  blinkPhase_ = !blinkPhase_;
  lastPaintDrewMarks_ = !plan.marks.empty();
  return plan;
}

bool DisplayPanelModel::MarkShownOrDue() const {
  return lastPaintDrewMarks_ ||
         std::any_of(marks_.begin(), marks_.end(), [](Point slot) { return slot != kEmptySlot; });
}

DisplayPanelModel::Drawing DisplayPanelModel::Draw(bool alwaysHint, const DisplayPictures* pictures, Size panel) {
  const Rect cardPictureRect = pictures ? pictures->CardPictureRect() : Rect{};
  const PaintPlan plan = Paint(alwaysHint, cardPictureRect);
  Drawing drawing;
  if (!plan.showPictures) return drawing;
  if (plan.controlSnapshot) {
    const Bitmap* snapshot = pictures ? pictures->ControlSnapshot(*plan.controlSnapshot) : nullptr;
    const Size size = snapshot ? Size{snapshot->width, snapshot->height} : Size{};
    drawing.picture = Drawing::Picture{snapshot, ControlPoint(*plan.controlSnapshot), size, false};
  } else {
    drawing.picture =
        Drawing::Picture{pictures ? pictures->CardPicture() : nullptr, kCardPictureAt, plan.cardSize, true};
  }
  drawing.marks = plan.marks;
  if (!note_.empty()) {
    const int top = panel.height - static_cast<int>(note_.size()) * kNoteLineHeight - 1;
    drawing.noteBox = Rect{0, top, panel.width - 1, panel.height - 1};
    for (size_t i = 0; i < note_.size(); ++i) {
      drawing.note.push_back({note_[i], {kNoteLeft, top + 1 + static_cast<int>(i) * kNoteLineHeight}});
    }
  }
  return drawing;
}

}  // namespace karvelo
