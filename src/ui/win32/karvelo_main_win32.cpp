// The karvelo executable: the application object and the program's entry.
#include "ui/win32/base_template_app_win32.h"
#include "ui/win32/win32_window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  karvelo::CBaseTemplateApp app;
  return app.Run();
}
