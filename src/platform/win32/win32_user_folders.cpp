#include "platform/win32/win32_user_folders.h"

#include <objbase.h>
#include <shlobj.h>

#include "platform/win32/win32_text.h"

namespace karvelo::win32 {
namespace {

std::wstring EnvironmentValue(const wchar_t* name) {
  std::wstring value(MAX_PATH, L'\0');
  DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  if (length >= value.size()) {
    value.resize(length);
    length = GetEnvironmentVariableW(name, value.data(), length);
  }
  return length > 0 && length < value.size() ? value.substr(0, length) : std::wstring();
}

}  // namespace

std::string UserFolder(const wchar_t* environmentVariable, const KNOWNFOLDERID& knownFolder,
                       const std::wstring& subfolder) {
  std::wstring folder = EnvironmentValue(environmentVariable);
  if (folder.empty()) {
    wchar_t* known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(knownFolder, 0, nullptr, &known))) folder = known;
    CoTaskMemFree(known);
  }
  if (folder.empty()) return {};
  const bool separated = folder.back() == L'\\' || folder.back() == L'/';
  return Utf8FromWide(folder + (separated ? L"" : L"\\") + subfolder);
}

}  // namespace karvelo::win32
