#include "ui/dialog_units.h"

#include <cstdint>

namespace karvelo {

int MulDivRound(int a, int b, int c) {
  const int64_t product = int64_t{a} * b;
  const int64_t half = c / 2;
  const int64_t rounded = product >= 0 ? (product + half) / c : (product - half) / c;
  return static_cast<int>(rounded);
}

Size DialogUnitsToPixels(int widthDu, int heightDu) {
  return {MulDivRound(widthDu, kDialogBaseUnitX, 4), MulDivRound(heightDu, kDialogBaseUnitY, 8)};
}

WindowRect DialogRectToPixels(int xDu, int yDu, int widthDu, int heightDu) {
  const int left = MulDivRound(xDu, kDialogBaseUnitX, 4);
  const int top = MulDivRound(yDu, kDialogBaseUnitY, 8);
  const Size size = DialogUnitsToPixels(widthDu, heightDu);
  return {left, top, left + size.width, top + size.height};
}

}  // namespace karvelo
