#include "engine/pay_table.h"

namespace karvelo {

PayTable NineSixJacksOrBetter(int coins) {
  //         nothing  JoB  2P  3K  St  Fl  FH  4K  SF   RF
  return {{{0, 1, 2, 3, 4, 6, 9, 25, 50, coins == 5 ? 800 : 250}}};
}

}  // namespace karvelo
