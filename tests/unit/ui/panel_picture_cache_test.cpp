#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/panel_picture_cache.h"

namespace karvelo {
namespace {

Bitmap Picture() {
  Bitmap picture(4, 3, Rgb(10, 120, 40));
  picture.at(1, 1) = Rgb(255, 255, 255);
  return picture;
}

// Draws Picture() at 8 x 6 stretched, then the changed call: the second call
// makes its picture again exactly when something that decides it changed.
TEST(PanelPictureCache, MakesAgainOnlyWhenPictureSizeOrWayChanges) {
  struct Case {
    std::string name;
    std::function<void(Bitmap&, Size&, bool&)> change;
    bool madeAgain;
  };
  const Case cases[] = {
      {"nothing changed", [](Bitmap&, Size&, bool&) {}, false},
      {"an equal copy", [](Bitmap& b, Size&, bool&) { b = Picture(); }, false},
      {"one pixel", [](Bitmap& b, Size&, bool&) { b.at(3, 2) = Rgb(11, 120, 40); }, true},
      {"same pixels, other shape", [](Bitmap& b, Size&, bool&) { b.width = 3, b.height = 4; }, true},
      {"depth", [](Bitmap& b, Size&, bool&) { b.depth = 8; }, true},
      {"palette", [](Bitmap& b, Size&, bool&) { b.palette = {Rgb(1, 2, 3)}; }, true},
      {"size", [](Bitmap&, Size& s, bool&) { s.height = 7; }, true},
      {"drawn at its own size", [](Bitmap&, Size&, bool& stretched) { stretched = false; }, true},
  };
  for (const auto& c : cases) {
    PanelPictureCache<int> cache;
    int makes = 0;
    const auto make = [&] { return ++makes; };
    Bitmap picture = Picture();
    Size size{8, 6};
    bool stretched = true;
    EXPECT_EQ(cache.Get(picture, size, stretched, make), 1) << c.name;
    c.change(picture, size, stretched);
    EXPECT_EQ(cache.Holds(picture, size, stretched), !c.madeAgain) << c.name;
    EXPECT_EQ(cache.Get(picture, size, stretched, make), c.madeAgain ? 2 : 1) << c.name;
    // What was made for the changed call is kept for the next one.
    EXPECT_EQ(cache.Get(picture, size, stretched, make), makes) << c.name;
  }
}

}  // namespace
}  // namespace karvelo
