#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/panel_repaint_rule.h"

namespace karvelo {
namespace {

const ActionList kClick{ACTION_CLICK};

std::string Signature(int markedPosition) {
  std::string s(20, '.');
  if (markedPosition >= 0) s[markedPosition] = 'X';
  return s;
}

class ReaderPictures final : public DisplayPictures {
 public:
  ReaderPictures() { card.at(1, 1) = Rgb(200, 0, 0); }
  const Bitmap* ControlSnapshot(int) const override { return nullptr; }
  const Bitmap* CardPicture() const override { return &card; }
  Rect CardPictureRect() const override { return area; }

  Bitmap card{100, 80};
  Rect area{0, 0, 99, 79};  // drawn at its own size: no shrinking hides a change
};

// A panel as the windows run it: a reading sets the signature, a paint draws
// the model's plan and makes its picture through the window's cache.
struct Panel {
  void Paint(bool alwaysHint) {
    const auto drawing = model.Draw(alwaysHint, shown, {212, 178});
    if (drawing.picture && drawing.picture->bitmap) {
      const auto& [bitmap, at, size, stretched] = *drawing.picture;
      drawn.Get(*bitmap, size, stretched, [&] { return ++makes; });
    }
  }
  // A hint's mark, then that many paints.
  void MarkThenPaint(int paints, bool alwaysHint) {
    model.ShowActions(kClick, {50, 40}, pictures.area);
    for (int i = 0; i < paints; ++i) Paint(alwaysHint);
  }
  bool Redraws(const std::string& signature) const {
    return ReadingRedrawsShown(model, signature, shown, drawn);
  }

  ReaderPictures pictures;
  const DisplayPictures* shown = &pictures;
  DisplayPanelModel model;
  PanelPictureCache<int> drawn;
  int makes = 0;
};

// One reading of Signature(-1) painted, then the case's change, then the
// same reading again: it is painted again exactly when its paint would differ.
TEST(PanelRepaintRule, AReadingIsRepaintedOnlyWhenItsPaintWouldDiffer) {
  struct Case {
    std::string name;
    std::function<void(Panel&, std::string&)> change;
    bool redraws;
  };
  const Case cases[] = {
      {"nothing changed", [](Panel&, std::string&) {}, true},
      {"another signature", [](Panel&, std::string& s) { s = Signature(14); }, false},
      {"one pixel of the card picture", [](Panel& p, std::string&) { p.pictures.card.at(5, 5) = Rgb(1, 2, 3); }, false},
      {"a card area of another size", [](Panel& p, std::string&) { p.pictures.area.right = 98; }, false},
      {"nothing captured", [](Panel& p, std::string&) { p.shown = nullptr; }, false},
      {"a mark waits for its paint", [](Panel& p, std::string&) { p.MarkThenPaint(0, false); }, false},
      {"the last paint drew a mark", [](Panel& p, std::string&) { p.MarkThenPaint(1, false); }, false},
      {"a paint without the mark followed it", [](Panel& p, std::string&) { p.MarkThenPaint(2, false); }, true},
      {"a blinking mark in its hidden phase", [](Panel& p, std::string&) { p.MarkThenPaint(2, true); }, false},
      {"empty signatures: the skin alone",
       [](Panel& p, std::string& s) {
         s.clear();
         p.model.SetSignature(s);
         p.Paint(false);
       },
       true},
      {"an empty signature while a mark waits",
       [](Panel& p, std::string& s) {
         s.clear();
         p.model.SetSignature(s);
         p.MarkThenPaint(0, false);
       },
       false},
  };
  for (const auto& c : cases) {
    Panel panel;
    std::string signature = Signature(-1);
    panel.model.SetSignature(signature);
    panel.Paint(false);
    c.change(panel, signature);
    EXPECT_EQ(panel.Redraws(signature), c.redraws) << c.name;
  }
}

TEST(PanelRepaintRule, APanelNeverPaintedIsPainted) {
  Panel panel;
  EXPECT_FALSE(panel.Redraws(Signature(-1)));
  panel.model.SetSignature(Signature(-1));
  EXPECT_FALSE(panel.Redraws(Signature(-1))) << "set but not painted yet";
  panel.Paint(false);
  EXPECT_TRUE(panel.Redraws(Signature(-1)));
}

}  // namespace
}  // namespace karvelo
