#pragma once
#include <functional>

#include "app/bug_report.h"

namespace karvelo {

class Shell;
class Sound;

// What the menus need beyond the main window, whichever toolkit draws it.
struct CommandServices {
  Shell& shell;
  Sound* sound = nullptr;  // none: the options dialog's Test Sound plays nothing
  // The screen reader's state for a bug report.
  std::function<ScreenReading()> reading = [] { return ScreenReading{}; };
};

}  // namespace karvelo
