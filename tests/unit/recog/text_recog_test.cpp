#include "recog/text_recog.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_desktop.h"
#include "recog/parse_number.h"
#include "support/pixel_art.h"

namespace karvelo {
namespace {

using test::PixelArt;

constexpr uint32_t kInk = 0xFFFFFF;
constexpr uint32_t kPaper = 0x000000;
const std::map<char, uint32_t> kLegend = {{'.', kPaper}, {'#', kInk}, {'o', 0xF0F0F0}};

// Test font glyph images with their blank column on each side.
Bitmap GlyphImage(const std::vector<std::string>& rows) {
  std::vector<std::string> padded;
  for (const std::string& row : rows) padded.push_back("." + row + ".");
  return PixelArt(padded, kLegend);
}
// Test font: every glyph holds ink in its first and last column, and no two
// pass for each other within the matching limits.
const std::vector<std::string> kOne = {".#.", "##.", ".#.", ".#.", "###"};
const std::vector<std::string> kTwo = {"####.", "....#", ".###.", "#....", "#####"};
const std::vector<std::string> kSeven = {"#####", "...#.", "..#..", ".#...", "#...."};

// A font set cut from the images exactly as the recognizer samples them.
std::vector<int32_t> TestTable() {
  FontSetTemplates set{FONT_TOKENS, 2, 1, {}};
  for (const auto& [c, rows] : {std::pair{'1', kOne}, {'2', kTwo}, {'7', kSeven}}) {
    set.glyphs.push_back({c, *SampleGlyph(GlyphImage(rows), kInk, kPaper, 0)});
  }
  return BuildGlyphTable({&set, 1});
}

void Paint(std::vector<std::string>& canvas, const std::vector<std::string>& art, size_t x, size_t y,
           char ink = '#') {
  for (size_t r = 0; r < art.size(); ++r) {
    for (size_t c = 0; c < art[r].size(); ++c) {
      if (art[r][c] == '#') canvas[y + r][x + c] = ink;
    }
  }
}

// Window content, 20 x 21, in bands of seven rows:
//   A (rows 0-6): "1", "2" and "7" with blank columns between them;
//   B (rows 7-13): "1" and "2" touching, then a pixel in the band's bottom row alone;
//   C (rows 14-20): "1" in a colour near the ink.
std::vector<std::string> Content() {
  std::vector<std::string> canvas(21, std::string(20, '.'));
  Paint(canvas, kOne, 1, 1);
  Paint(canvas, kTwo, 5, 1);
  Paint(canvas, kSeven, 12, 1);
  Paint(canvas, kOne, 1, 8);
  Paint(canvas, kTwo, 4, 8);
  canvas[13][12] = '#';
  Paint(canvas, kOne, 1, 15, 'o');
  return canvas;
}
constexpr Rect kBandA{0, 0, 19, 6};
constexpr Rect kBandB{0, 7, 19, 13};
constexpr Rect kBandC{0, 14, 19, 20};

class TextRecogTest : public ::testing::Test {
 protected:
  TextRecogTest() {
    FakeWindow w;
    w.rect = {40, 30, 60, 51};
    w.content = PixelArt(Content(), kLegend);
    window = desktop.AddWindow(w);
    capture.CaptureWindow(window);
    recognizer.Init(window, FONT_TOKENS);
  }

  std::string Read(const Rect& rect, int tolerance = 0, int glyphGap = 1, bool trim = true) {
    return recognizer.ReadText(rect, kInk, kPaper, tolerance, glyphGap, trim);
  }

  FakeDesktop desktop;
  WindowId window = 0;
  ScreenCapture capture{desktop};
  std::vector<int32_t> table = TestTable();
  TextRecog recognizer{capture, table};
};

TEST_F(TextRecogTest, InitSetsWindowAndFontSet) {
  recognizer.Init(7, FONT_BET);
  EXPECT_EQ(recognizer.sourceWindow(), 7u);
  EXPECT_EQ(recognizer.fontSet(), FONT_BET);
}

TEST_F(TextRecogTest, ReadsEveryGlyphAfterABlankColumn) { EXPECT_EQ(Read(kBandA), "127"); }

TEST_F(TextRecogTest, GlyphTouchingTheLeftEdgeIsNotRead) { EXPECT_EQ(Read({1, 0, 19, 6}), "27"); }

TEST_F(TextRecogTest, TouchingGlyphsAreOneUnknownGlyph) { EXPECT_EQ(Read({0, 7, 10, 13}), "."); }

TEST_F(TextRecogTest, InkInTheRectanglesBottomRowAloneKeepsTheFullHeight) { EXPECT_EQ(Read(kBandB), ".."); }

TEST_F(TextRecogTest, WithoutTrimTheBlankRowsStayAndNothingMatches) {
  EXPECT_EQ(Read(kBandA, 0, 1, false), "...");
  EXPECT_EQ(Read({0, 1, 19, 5}, 0, 1, false), "127");
}

TEST_F(TextRecogTest, TrimDoesNotSearchTheRectanglesBottomRow) { EXPECT_EQ(Read({0, 0, 19, 5}), "..."); }

TEST_F(TextRecogTest, GlyphGapMovesWhereTheNextGlyphIsLookedFor) {
  EXPECT_EQ(Read(kBandA, 0, 3), "17");  // resumes inside the 2, which is skipped
  EXPECT_EQ(Read(kBandA, 0, 0), "127");
  EXPECT_EQ(Read(kBandA, 0, -50), "127");
  EXPECT_EQ(Read(kBandA, 0, INT32_MAX), "1");
}

TEST_F(TextRecogTest, ToleranceWidensTheInk) {
  EXPECT_EQ(Read(kBandC), "");
  EXPECT_EQ(Read(kBandC, 15), "1");
}

TEST_F(TextRecogTest, OtherFontSetMatchesNothing) {
  recognizer.Init(window, FONT_RANKS);
  EXPECT_EQ(Read(kBandA), "...");
}

TEST_F(TextRecogTest, RectangleWithoutInkOrOutsideTheCaptureReadsEmpty) {
  EXPECT_EQ(Read({0, 0, 19, 0}), "");
  EXPECT_EQ(Read({500, 500, 520, 510}), "");
  EXPECT_EQ(Read({5, 5, 4, 5}), "");
}

TEST_F(TextRecogTest, SampleTextGivesWhatTheTableWasCutFrom) {
  const std::vector<GlyphSample> samples = recognizer.SampleText(kBandA, kInk, kPaper, 0, 1, true);
  ASSERT_EQ(samples.size(), 3u);
  EXPECT_EQ(samples[2], *SampleGlyph(GlyphImage(kSeven), kInk, kPaper, 0));
}

TEST_F(TextRecogTest, ReadGlyphMatchesOneGlyphImage) {
  EXPECT_EQ(recognizer.ReadGlyph(GlyphImage(kSeven), kInk, kPaper, 0), '7');
  EXPECT_EQ(recognizer.ReadGlyph(GlyphImage({"...", "...", "...", "...", "..."}), kInk, kPaper, 0), '.');
  EXPECT_EQ(recognizer.ReadGlyph(GlyphImage({"###", "###", "###", "###", "###"}), kInk, kPaper, 0), '.');
}

TEST_F(TextRecogTest, ReadTextFeedsParseNumber) { EXPECT_EQ(ParseNumber(Read(kBandA)), 127); }

// Columns: ink, blank, blank, ink, ink, blank, ink.
const Bitmap kColumns = PixelArt({"#..##.#", "......."}, kLegend);

struct ColumnCase {
  const char* name;
  bool start;  // FindGlyphStart, else FindGlyphEnd
  int32_t width, height, from;
  int32_t expected;
};

class GlyphColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(GlyphColumns, FindColumns) {
  const ColumnCase& c = GetParam();
  const int32_t got = c.start ? TextRecog::FindGlyphStart(kColumns, c.width, c.height, c.from, kInk)
                              : TextRecog::FindGlyphEnd(kColumns, c.width, c.height, c.from, kInk);
  EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphColumns,
    ::testing::Values(ColumnCase{"StartWaitsForABlankColumn", true, 7, 2, 0, 2},
                      ColumnCase{"StartFromBlank", true, 7, 2, 1, 2}, ColumnCase{"StartFromInk", true, 7, 2, 3, 5},
                      ColumnCase{"StartAtTheEdge", true, 7, 2, 6, -1},
                      ColumnCase{"StartWithinNarrowerWidth", true, 6, 2, 3, -1},
                      ColumnCase{"StartOnlyInTheTopRow", true, 7, 1, 3, 5},
                      ColumnCase{"StartWithNoRows", true, 7, 0, 0, -1},
                      ColumnCase{"StartScanLimitedToTheImage", true, 900, 900, -4, 2},
                      ColumnCase{"EndFirstBlank", false, 7, 2, 0, 1}, ColumnCase{"EndAfterInk", false, 7, 2, 3, 5},
                      ColumnCase{"EndInkToTheEdge", false, 7, 2, 6, -1},
                      ColumnCase{"EndBeyondTheImage", false, 900, 900, 7, -1}),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });

}  // namespace
}  // namespace karvelo
