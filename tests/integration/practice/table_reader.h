#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/fake/fake_desktop.h"
#include "recog/text_recog.h"
#include "screen/rect.h"
#include "screen/screen_capture.h"

namespace karvelo::test {

// Shows practice-table frames in an in-memory window and reads them the way
// the game reader does, with the reader's own regions around the anchor.
class TableReader {
 public:
  TableReader();

  void Show(const Bitmap& frame);

  // The anchor as the reader finds it in the whole frame: primary anchors
  // (tolerance 35, confirmed by the dark band and the orange mark), else the
  // frame corners (exact). Nothing when neither is there.
  std::optional<Point> LocateAnchor();
  // Which primary template or corner located the anchor: 998, 997, 996, 157, 175.
  int anchorTemplate() const { return anchorTemplate_; }

  std::string ReadText(const Rect& rect, int32_t fontSet, uint32_t ink, uint32_t paper);
  // A card's rank as the reader reads it: 2..14, the ten's "1" as 10, 0 when unread.
  // `red` tells whether the red ink read it.
  int ReadRank(Point anchor, int card, bool& red);
  // 4 diamonds, 3 hearts, 2 spades, 1 clubs, 0 none.
  int ReadSuit(Point anchor, int card);
  bool ReadHeld(Point anchor, int card);
  int ReadTokens(Point anchor);
  int ReadBet(Point anchor);
  // The caption template `resource` (166..169) in its region.
  bool CaptionShown(Point anchor, int resource);

 private:
  bool Find(int resource, const Rect& rect, int tolerance, Point& at);
  int CountColor(const Rect& rect, uint32_t color, int tolerance);

  FakeDesktop desktop_;
  ScreenCapture capture_;
  TextRecog recognizer_;
  WindowId window_ = 0;
  int anchorTemplate_ = 0;
};

}  // namespace karvelo::test
