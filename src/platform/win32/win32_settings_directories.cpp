// Where the Windows edition keeps its settings: the folders that
// settings/settings_location.h and settings/paths.h leave to each platform.
#include <windows.h>
#include <knownfolders.h>

#include <string>

#include "platform/win32/win32_text.h"
#include "platform/win32/win32_user_folders.h"
#include "settings/paths.h"
#include "settings/settings_location.h"

namespace karvelo {

// "%APPDATA%\Karvelo"; empty when the user has no such folder.
std::string UserSettingsDirectory() { return win32::UserFolder(L"APPDATA", FOLDERID_RoamingAppData, L"Karvelo"); }

// GetModuleFileNameW cuts long paths to the buffer; the buffer grows until the
// whole path fits.
std::string GetModuleDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::string() : win32::Utf8FromWide(path.substr(0, separator));
}

}  // namespace karvelo
