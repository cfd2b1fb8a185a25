// Where the Windows edition keeps its settings: the folders that
// settings/settings_location.h and settings/paths.h leave to each platform.
#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/win32_text.h"
#include "settings/paths.h"
#include "settings/settings_location.h"

namespace karvelo {
namespace {

constexpr wchar_t kSettingsFolderName[] = L"Karvelo";

// %APPDATA% as the user's session sets it, else the roaming application data
// folder the shell knows.
std::wstring RoamingAppData() {
  std::wstring value(MAX_PATH, L'\0');
  DWORD length = GetEnvironmentVariableW(L"APPDATA", value.data(), static_cast<DWORD>(value.size()));
  if (length >= value.size()) {
    value.resize(length);
    length = GetEnvironmentVariableW(L"APPDATA", value.data(), length);
  }
  if (length > 0 && length < value.size()) return value.substr(0, length);
  wchar_t* known = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known))) folder = known;
  CoTaskMemFree(known);
  return folder;
}

}  // namespace

// "%APPDATA%\Karvelo"; empty when the user has no such folder.
std::string UserSettingsDirectory() {
  const std::wstring appData = RoamingAppData();
  if (appData.empty()) return {};
  const bool separated = appData.back() == L'\\' || appData.back() == L'/';
  return win32::Utf8FromWide(appData + (separated ? L"" : L"\\") + kSettingsFolderName);
}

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
