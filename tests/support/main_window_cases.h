#pragma once
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/control_ids.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "screen/png_io.h"
#include "support/window_pixels.h"
#include "ui/button_pictures.h"
#include "ui/main_window_layout.h"

namespace karvelo::test {

// What the main window's tests expect of either toolkit's window: both draw
// the same skin, pictures, places and texts, so both check them from here.

inline constexpr const char* kTickerFeedUrl = "https://127.0.0.1:9/tickertext/ticker.txt";
inline constexpr Size kMainClientSize{227, 328};
inline constexpr int kFold = 232;                      // rows a collapsed window hides
inline constexpr Point kBetweenButtons{113, 250};      // skin between the two button columns

struct ButtonFaceCase {
  int id;
  int picture;
};

inline const std::vector<ButtonFaceCase> kAllNormalFaces{
    {ID_AUTOPLAY, 150}, {ID_SHOW_HINT, 147}, {ID_PLAY_HINT, 144}, {ID_COLLAPSE, 138}};
inline const std::vector<ButtonFaceCase> kAutoPlayOnFaces{
    {ID_AUTOPLAY, 153}, {ID_SHOW_HINT, 163}, {ID_PLAY_HINT, 162}, {ID_COLLAPSE, 138}};
inline const std::vector<ButtonFaceCase> kCollapsedFaces{
    {ID_AUTOPLAY, 150}, {ID_SHOW_HINT, 163}, {ID_PLAY_HINT, 144}, {ID_COLLAPSE, 141}};

// The pointer's visit to Show Hint, one step after the other: where it moves
// (client pixels) or whether the primary button goes down or up, the face the
// button then takes (waited for when asked) and the pictures then shown.
struct PointerStepCase {
  std::optional<Point> moveTo;
  std::optional<bool> primaryDown;
  bool waitForFace;
  ButtonFace face;
  std::vector<ButtonFaceCase> faces;
  const char* when;
};
inline const std::vector<PointerStepCase> kShowHintVisit{
    {Point{FixedButtonRect(ID_SHOW_HINT).left + 20, FixedButtonRect(ID_SHOW_HINT).top + 15}, std::nullopt, true,
     ButtonFace::Hot, {{ID_SHOW_HINT, 148}, {ID_PLAY_HINT, 144}}, "hover"},
    {std::nullopt, true, true, ButtonFace::Pressed, {{ID_SHOW_HINT, 149}}, "pressed"},
    {std::nullopt, false, false, ButtonFace::Hot, {{ID_SHOW_HINT, 148}}, "released over it"},
    {kBetweenButtons, std::nullopt, false, ButtonFace::Normal, {{ID_SHOW_HINT, 147}}, "pointer gone"}};

// Runs the visit on a window: `movePointer(client)` and `pressPrimary(down)`
// give the input, `showsFace(face)` waits until Show Hint shows that face, and
// `expectFaces(faces, when)` checks the pictures once the window has drawn.
template <typename MovePointer, typename PressPrimary, typename ShowsFace, typename ExpectFaces>
void VisitShowHint(MovePointer movePointer, PressPrimary pressPrimary, ShowsFace showsFace, ExpectFaces expectFaces) {
  for (const PointerStepCase& c : kShowHintVisit) {
    if (c.moveTo) movePointer(*c.moveTo);
    if (c.primaryDown) pressPrimary(*c.primaryDown);
    if (c.waitForFace) ASSERT_TRUE(showsFace(c.face)) << c.when;
    expectFaces(c.faces, c.when);
  }
}

// The skin (from row 0, or from the fold while collapsed) with the given
// pictures on the buttons, at the places `buttonRect` gives in client pixels.
template <typename ButtonRect>
Bitmap SkinWithButtons(Size client, bool expanded, const std::vector<ButtonFaceCase>& faces, ButtonRect buttonRect) {
  Bitmap expected(client.width, client.height);
  Compose(expected, Picture(kSkinPicture), {0, 0}, expanded ? 0 : kFold);
  for (const ButtonFaceCase& f : faces) {
    const WindowRect r = buttonRect(f.id);
    Compose(expected, Picture(f.picture), {r.left, r.top});
  }
  return expected;
}

// The skin's corner shows at the client's corner: the window has painted.
inline bool SkinPainted(const Bitmap& shot) {
  const Bitmap skin = Picture(kSkinPicture);
  return shot.width > 5 && shot.height > 5 && skin.width > 5 && shot.at(4, 4) == skin.at(4, 4);
}

// Each button shows its picture, at the place `buttonRect` gives.
template <typename ButtonRect>
void ExpectButtonFaces(const Bitmap& shot, const std::vector<ButtonFaceCase>& faces, ButtonRect buttonRect,
                       const std::string& when) {
  for (const ButtonFaceCase& f : faces) {
    const WindowRect r = buttonRect(f.id);
    Bitmap expected = shot;
    Compose(expected, Picture(f.picture), {r.left, r.top});
    EXPECT_EQ(CountDifferences(shot, expected), 0) << when << ": button " << f.id << " picture " << f.picture;
  }
}

// With KARVELO_DOCS_DIR set, the picture goes there as a PNG named `name`.
inline void SaveForDocs(const std::string& name, const Bitmap& shot) {
  const char* dir = std::getenv("KARVELO_DOCS_DIR");
  if (dir == nullptr) return;
  ASSERT_TRUE(WritePngFile(std::string(dir) + "/" + name, shot));
}

// The display panel's card picture: 376 x 187 shrunk to 210 x 160 at (1, 6)
// of the panel, whose corner sits at (8, 11) of the client area; the third
// card's mark tip lands at (90, 17) of the panel.
inline constexpr Point kThirdCardMarkCorner{8 + 90 - 12, 11 + 17 - 12};

// Most of the card box at (9, 17) is no longer the skin.
inline bool CardPictureShown(const Bitmap& shot) {
  const Bitmap skin = Picture(kSkinPicture);
  int changed = 0;
  for (int y = 17; y < 17 + 160; ++y) {
    for (int x = 9; x < 9 + 210; ++x) changed += (shot.at(x, y) & 0xFFFFFF) != (skin.at(x, y) & 0xFFFFFF);
  }
  return changed > 210 * 160 / 4;
}

// Pixels of the panel below the card box that are not the skin under it.
inline int PanelDifferencesBelowTheCards(const Bitmap& shot) {
  const Bitmap skin = Picture(kSkinPicture);
  int differing = 0;
  for (int y = 17 + 160; y < 11 + 177; ++y) {
    for (int x = 8; x < 8 + 212; ++x) differing += (shot.at(x, y) & 0xFFFFFF) != (skin.at(x, y) & 0xFFFFFF);
  }
  return differing;
}

// A status text as drawn in its pane, with the tooltip the pane then has.
inline void ExpectStatusTextFits(const Bitmap& shot, const WindowRect& pane, const std::string& text,
                                 const std::string& tooltip) {
  // Text cut by the pane's edge leaves ink in its last columns.
  EXPECT_EQ(DarkPixels(shot, {pane.right - 4, pane.top, pane.right - 1, pane.bottom}), 0) << text;
  EXPECT_GT(DarkPixels(shot, pane), 20) << text;
  if (!tooltip.empty()) EXPECT_EQ(tooltip, text);
  if (text.starts_with("Wayland")) EXPECT_EQ(tooltip, text) << "shortened, with the whole text to hover";
  if (text.ends_with("...") || text.size() < 16) EXPECT_EQ(tooltip, "") << text;
}

// The high-DPI rule keeps the skin as the client area and enlarges the display.
struct HighDpiCase {
  int dpi;
  WindowRect display;
};
inline const std::vector<HighDpiCase> kHighDpiCases{{96, {8, 11, 8 + 212, 11 + 177}},
                                                    {120, {8, 11, 8 + 220, 11 + 180}},
                                                    {144, {8, 11, 8 + 220, 11 + 180}},
                                                    {145, {8, 11, 8 + 220, 11 + 180}}};

// The ticker as the window sets it up: its tags, colours and placeholder.
inline const std::vector<std::string> kExpectedTickerTags{"ALL", "JACKSORBETTERPOKER", "CASINO", "ZARN"};
inline constexpr uint32_t kExpectedTickerText = Rgb(255, 255, 255);
inline constexpr uint32_t kExpectedTickerBack = Rgb(255, 0, 0);
inline constexpr WindowRect kTickerPlaceholder{227 - 75, 328 - 17, 227 - 75 + 71, 328 - 17 + 14};

}  // namespace karvelo::test
