// The karvelo executable: the application object and the program's entry.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "ui/version_line.h"
#include "ui/wx/base_template_app_wx.h"

wxIMPLEMENT_APP_NO_MAIN(karvelo::CBaseTemplateApp);

int main(int argc, char** argv) {
  // The one argument the program takes, answered before the toolkit starts so
  // that it works without a display.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << karvelo::KarveloVersionLine();
    return 0;
  }
  // Nothing here draws with OpenGL, yet GTK would load the GL driver to pick
  // its visuals: with Mesa's software driver that is some 50 MB of memory and
  // a slower start. A user's own setting wins.
  setenv("GDK_GL", "disable", 0);
  // On a Wayland desktop with XWayland the window stays on top, is placed
  // where it was left, and shares the X11 display the reading watches only
  // as an X11 client. A user's own choice of backend wins.
  if (std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("DISPLAY") != nullptr) {
    setenv("GDK_BACKEND", "x11", 0);
  }
  return wxEntry(argc, argv);
}
