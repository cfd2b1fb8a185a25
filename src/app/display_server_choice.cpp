#include "app/display_server_choice.h"

namespace karvelo {

DisplayServer ChooseDisplayServer(DisplayServerMode mode, const SessionFacts& facts) {
  switch (mode) {
    case DisplayServerMode::X11:
      return DisplayServer::X11;
    case DisplayServerMode::Wayland:
      return DisplayServer::Wayland;
    case DisplayServerMode::Auto:
      break;
  }
  return !facts.x11ShowsGame && facts.waylandSession ? DisplayServer::Wayland : DisplayServer::X11;
}

}  // namespace karvelo
