#include "app/main_window_handle.h"

namespace karvelo {

WindowId mainWindowHandle = 0;

}  // namespace karvelo
