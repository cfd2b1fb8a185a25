#pragma once
#include "platform/geometry.h"

namespace karvelo {

// Dialog templates are laid out in dialog units of their font ("MS Sans
// Serif", 8 points): a horizontal unit is a quarter of the font's mean
// character width (6 pixels at 96 pixels per inch), a vertical unit an eighth
// of its height (13 pixels). The windows here always use these base units, so
// a template gives the same pixels on every display.
inline constexpr int kDialogBaseUnitX = 6;
inline constexpr int kDialogBaseUnitY = 13;

// a * b / c rounded half away from zero, as the system's dialog-unit mapping does.
int MulDivRound(int a, int b, int c);

Size DialogUnitsToPixels(int widthDu, int heightDu);
// Template rectangle (x, y, width, height in dialog units) in client pixels.
WindowRect DialogRectToPixels(int xDu, int yDu, int widthDu, int heightDu);

}  // namespace karvelo
