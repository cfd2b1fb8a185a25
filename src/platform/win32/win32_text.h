#pragma once
#include <string>
#include <string_view>

namespace karvelo::win32 {

// The program keeps text as UTF-8; Windows' wide functions take UTF-16.
// Invalid sequences become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// The system's message text for an error code (GetLastError), without the
// trailing line break; `module` names a DLL whose own messages to look up
// first (e.g. L"winhttp.dll"), or is null.
std::string ErrorText(unsigned long code, const wchar_t* module = nullptr);

}  // namespace karvelo::win32
