// FindTemplate against a plain search that compares every candidate in full,
// on random pictures with the template planted, shaded within the tolerance or
// just beyond it. Both must give the same answer every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "screen/pixel_search.h"
#include "support/match_tolerance_scope.h"

namespace karvelo {
namespace {

using test::MatchToleranceScope;

// The colour a pixel shows: through the palette for indexed pictures.
uint32_t ShownColor(const Bitmap& bitmap, int32_t x, int32_t y) {
  const uint32_t value = bitmap.at(x, y);
  return bitmap.depth <= 8 ? bitmap.palette[value] : value & 0xFFFFFF;
}

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

// Every candidate in reading order, every pixel compared.
std::optional<Point> ReferenceSearch(const Bitmap& haystack, const Bitmap& templ, int tolerance) {
  const bool exact = haystack.depth <= 8 || templ.depth <= 8;
  for (int32_t y = 0; y + templ.height <= haystack.height; ++y) {
    for (int32_t x = 0; x + templ.width <= haystack.width; ++x) {
      bool all = true;
      for (int32_t ty = 0; ty < templ.height && all; ++ty) {
        for (int32_t tx = 0; tx < templ.width && all; ++tx) {
          const uint32_t h = ShownColor(haystack, x + tx, y + ty);
          const uint32_t t = ShownColor(templ, tx, ty);
          all = exact ? h == t : Near(h, t, tolerance);
        }
      }
      if (all) return Point{x + templ.width / 2, y + templ.height / 2};
    }
  }
  return std::nullopt;
}

struct Scene {
  int32_t width, height;       // haystack
  int32_t templWidth, templHeight;
  int colours;                 // distinct colours the pictures are drawn from
  int tolerance;
  bool indexed;                // depth 8 haystack and template
};

class FindTemplateDifferential : public ::testing::TestWithParam<Scene> {};

uint8_t Shade(uint8_t channel, int by) { return static_cast<uint8_t>(std::clamp(channel + by, 0, 255)); }

TEST_P(FindTemplateDifferential, AgreesWithTheFullComparisonEverywhere) {
  const Scene& scene = GetParam();
  std::mt19937 random(static_cast<uint32_t>(scene.width * 131 + scene.tolerance * 7 + scene.colours));
  MatchToleranceScope scope(scene.tolerance);
  std::vector<uint32_t> palette(256);
  for (uint32_t& entry : palette) entry = random() & 0xFFFFFF;
  const auto anyValue = [&] {
    const uint32_t index = random() % scene.colours;
    // True-colour pixels carry junk in their unused top byte.
    return scene.indexed ? index : (palette[index] | (random() & 0xFF000000u));
  };

  int found = 0;
  for (int trial = 0; trial < 60; ++trial) {
    Bitmap haystack(scene.width, scene.height);
    Bitmap templ(scene.templWidth, scene.templHeight);
    for (uint32_t& pixel : haystack.pixels) pixel = anyValue();
    for (uint32_t& pixel : templ.pixels) pixel = anyValue();
    if (scene.indexed) haystack.depth = templ.depth = 8, haystack.palette = templ.palette = palette;

    // Plant up to three copies, true-colour ones shaded by up to the tolerance
    // and, sometimes, one pixel one step beyond it.
    for (int copies = random() % 4; copies > 0; --copies) {
      const int32_t atX = random() % (scene.width - scene.templWidth + 1);
      const int32_t atY = random() % (scene.height - scene.templHeight + 1);
      for (int32_t ty = 0; ty < scene.templHeight; ++ty) {
        for (int32_t tx = 0; tx < scene.templWidth; ++tx) {
          uint32_t value = templ.at(tx, ty);
          if (!scene.indexed && scene.tolerance > 0) {
            std::uniform_int_distribution<int> shade(-scene.tolerance, scene.tolerance);
            value = Rgb(Shade(RedOf(value), shade(random)), Shade(GreenOf(value), shade(random)),
                        Shade(BlueOf(value), shade(random)));
          }
          haystack.at(atX + tx, atY + ty) = value;
        }
      }
      if (!scene.indexed && random() % 3 == 0) {
        const int32_t tx = random() % scene.templWidth;
        const int32_t ty = random() % scene.templHeight;
        const uint32_t wanted = templ.at(tx, ty);
        const int green = GreenOf(wanted);
        const int beyond = green + scene.tolerance + 1 <= 255 ? scene.tolerance + 1 : -(scene.tolerance + 1);
        if (green + beyond >= 0) {
          haystack.at(atX + tx, atY + ty) = Rgb(RedOf(wanted), static_cast<uint8_t>(green + beyond), BlueOf(wanted));
        }
      }
    }

    Point fast{-7, -7};
    const bool fastFound = FindTemplate(haystack, templ, fast);
    const std::optional<Point> reference = ReferenceSearch(haystack, templ, scene.tolerance);
    ASSERT_EQ(fastFound, reference.has_value()) << "trial " << trial;
    if (reference) {
      ASSERT_EQ(fast, *reference) << "trial " << trial;
      ++found;
    } else {
      ASSERT_EQ(fast, (Point{-7, -7})) << "trial " << trial;
    }
  }
  // The planted copies are found (not every trial plants one).
  EXPECT_GT(found, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FindTemplateDifferential,
    ::testing::Values(
        // Rows shorter and longer than the screening blocks, templates from one
        // pixel to wider than a block, few colours (chance matches) and many.
        Scene{23, 17, 3, 2, 2, 0, false}, Scene{70, 30, 7, 23, 40, 35, false}, Scene{150, 40, 13, 13, 6, 0, false},
        Scene{200, 25, 66, 3, 2, 5, false}, Scene{64, 64, 1, 1, 200, 1, false}, Scene{129, 20, 4, 4, 3, 35, false},
        Scene{90, 30, 6, 25, 256, 254, false}, Scene{40, 12, 5, 5, 100, 255, false}, Scene{97, 15, 5, 3, 2, 0, true},
        Scene{33, 9, 2, 2, 3, 35, true}));

}  // namespace
}  // namespace karvelo
