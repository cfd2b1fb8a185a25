#pragma once
#include <windows.h>
#include <shtypes.h>

#include <string>

namespace karvelo::win32 {

// A folder of the user's, with a subfolder of this program appended, as UTF-8:
// the environment variable's value as the session sets it (e.g. %APPDATA%),
// else the folder the shell knows by `knownFolder`; empty when neither gives one.
std::string UserFolder(const wchar_t* environmentVariable, const KNOWNFOLDERID& knownFolder,
                       const std::wstring& subfolder);

}  // namespace karvelo::win32
