// The karvelo executable: the application object and the program's entry.
#include "ui/win32/win32_window.h"  // first: <windows.h>, which <shellapi.h> needs

#include <shellapi.h>

#include <string>
#include <string_view>

#include "ui/version_line.h"
#include "ui/win32/base_template_app_win32.h"

namespace {

bool AskedForTheVersion() {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const bool asked = argv != nullptr && argc == 2 && std::wstring_view(argv[1]) == L"--version";
  LocalFree(argv);
  return asked;
}

// A GUI program has no console of its own: the answer goes to the standard
// output it inherited, or else to the console of the program that started it.
bool WriteToStandardOutput(const std::string& text) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    out = GetStdHandle(STD_OUTPUT_HANDLE);
  }
  if (out == nullptr || out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The one argument the program takes, answered before any window opens.
  if (AskedForTheVersion()) return WriteToStandardOutput(karvelo::KarveloVersionLine()) ? 0 : 1;
  karvelo::CBaseTemplateApp app;
  return app.Run();
}
