#include "engine/hands.h"

namespace karvelo {

Hand liveHand;
Hand workHand;
Hand evaluatedHand;

}  // namespace karvelo
