#include "platform/win32/win32_shell.h"

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include "platform/win32/win32_text.h"

namespace karvelo {

bool Win32Shell::Open(const std::string& target) {
  if (target.empty()) return false;
  // Handlers may be shell extensions, which need COM on the calling thread.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const std::wstring file = win32::WideFromUtf8(target);
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", file.c_str(), nullptr, nullptr,
                                                              SW_SHOWNORMAL));
  if (SUCCEEDED(com)) CoUninitialize();
  return result > 32;  // values up to 32 are errors
}

}  // namespace karvelo
