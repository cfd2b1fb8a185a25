#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/action_list.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "screen/rect.h"
#include "ui/display_pictures.h"

namespace karvelo {

// What the display panel shows: a copy of the game's card area (or, when the
// advice falls on one of the game's buttons, that button's snapshot) and a
// blinking arrow mark on the point to click next. This is the panel's state
// and paint logic; the window draws the plan a paint step returns.
class DisplayPanelModel {
 public:
  static constexpr int kMarkSlots = 5;
  static constexpr int kFirstControl = 13;  // signature positions with control snapshots
  static constexpr int kLastControl = 17;
  static constexpr Point kCardPictureAt{1, 6};
  static constexpr Size kCardPictureBox{210, 160};
  static constexpr int kMarkHotSpot = 12;  // the mark's tip lies this far right and down of its corner
  static constexpr Point kEmptySlot{-1, -1};

  // Fixed panel points of the game's controls (signature positions 13 to 17).
  static Point ControlPoint(int position);

  struct PaintPlan {
    // False for an empty signature: only the skin under the panel is shown.
    bool showPictures = false;
    // Signature position whose control snapshot is drawn at ControlPoint();
    // otherwise the card picture is drawn stretched into cardSize at kCardPictureAt.
    std::optional<int> controlSnapshot;
    Size cardSize;
    // Top-left corners of the marks to draw.
    std::vector<Point> marks;
  };

  // A paint as the window draws it: the picture resolved to a bitmap and a
  // place, the marks, and the trainer's note in a dark box at the bottom.
  struct Drawing {
    struct Picture {
      const Bitmap* bitmap = nullptr;  // nothing drawn when null
      Point at;
      Size size;               // the card picture is stretched to it
      bool stretched = false;  // false: drawn at its own size
    };
    struct NoteLine {
      std::string text;
      Point at;  // top-left of the text
    };
    std::optional<Picture> picture;
    std::vector<Point> marks;
    std::optional<Rect> noteBox;  // none without a note
    std::vector<NoteLine> note;
  };
  static constexpr int kNoteFontPixels = 9;
  static constexpr int kNoteLineHeight = 11;
  static constexpr int kNoteLeft = 3;

  DisplayPanelModel();

  // The trainer's lines; an empty list removes the note.
  void SetNote(std::vector<std::string> lines) { note_ = std::move(lines); }
  const std::vector<std::string>& note() const { return note_; }

  void SetSignature(const std::string& signature) { signature_ = signature; }
  const std::string& signature() const { return signature_; }

  // A decision result: empty, or ACTION_CLICK at clickPoint (game-window
  // pixels) inside the card area cardPictureRect.
  void ShowActions(const ActionList& actions, Point clickPoint, const Rect& cardPictureRect);

  // One paint: what to draw, and the blink state advanced. alwaysHint keeps
  // the mark blinking for seven paints; without it the mark shows once.
  PaintPlan Paint(bool alwaysHint, const Rect& cardPictureRect);
  // One paint of a panel of this size with the screen reader's pictures
  // (none: nothing captured yet): Paint, resolved into what to draw where.
  Drawing Draw(bool alwaysHint, const DisplayPictures* pictures, Size panel);

  const std::array<Point, kMarkSlots>& marks() const { return marks_; }
  bool blinkPhase() const { return blinkPhase_; }
  // A mark waits in a slot, or the last paint drew one: the next paint
  // differs from the last (the mark blinks, or goes away).
  bool MarkShownOrDue() const;

 private:
  std::string signature_;
  std::vector<std::string> note_;
  std::array<Point, kMarkSlots> marks_;
  std::array<Point, kMarkSlots> previousMarks_;
  bool blinkPhase_ = false;
  int paintCount_ = 0;
  bool lastPaintDrewMarks_ = false;
};

// The card picture's on-screen size: each axis shrunk to the box, never grown.
Size CardPictureSize(const Rect& cardPictureRect);

}  // namespace karvelo
