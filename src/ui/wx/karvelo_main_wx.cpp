// The karvelo executable: the application object and the program's entry.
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
  return wxEntry(argc, argv);
}
