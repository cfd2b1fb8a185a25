#pragma once
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace karvelo::test {

// Pixel checks of the main window's screenshots, for either toolkit.

// A picture of res/ by resource number (res/ui/<number>.png).
Bitmap Picture(int number);

// Copies `picture`, from its row `fromRow` down, onto `canvas` at `at`.
void Compose(Bitmap& canvas, const Bitmap& picture, Point at, int fromRow = 0);
// Pixels where the two pictures differ, outside the ignored rectangles; a
// size mismatch counts every pixel.
int CountDifferences(const Bitmap& shot, const Bitmap& expected, const std::vector<WindowRect>& ignored = {});
// Pixels darker than mid-grey inside `area`: drawn text.
int DarkPixels(const Bitmap& shot, const WindowRect& area);
// Pixels of the hint mark's bright red inside its 23 x 23 box at `corner`.
int MarkPixels(const Bitmap& shot, Point corner);

}  // namespace karvelo::test
