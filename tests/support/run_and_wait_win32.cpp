// Child processes of tests on Windows: CreateProcess with a command line
// quoted so that the child's argument parser gives back each word as it was.
#include <windows.h>

#include "platform/win32/win32_text.h"
#include "support/tool_run.h"

namespace karvelo::test {
namespace {

// Backslashes are literal unless they precede a quote, where they escape.
std::wstring Quoted(const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, L'\\');
  return out + L"\"";
}

HANDLE Inheritable(const std::string& path, bool write) {
  SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
  return CreateFileW(win32::WideFromUtf8(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &security, write ? CREATE_ALWAYS : OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int RunAndWait(const std::vector<std::string>& argv, const std::string& inFile, const std::string& outFile,
               const std::string& errFile) {
  std::wstring commandLine;
  for (const std::string& word : argv) {
    commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(win32::WideFromUtf8(word));
  }
  const HANDLE files[] = {Inheritable(inFile, false), Inheritable(outFile, true), Inheritable(errFile, true)};
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = files[0];
  startup.hStdOutput = files[1];
  startup.hStdError = files[2];
  PROCESS_INFORMATION process{};
  const bool opened = files[0] != INVALID_HANDLE_VALUE && files[1] != INVALID_HANDLE_VALUE &&
                      files[2] != INVALID_HANDLE_VALUE;
  const bool started = opened && CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                                nullptr, &startup, &process);
  for (const HANDLE file : files) {
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  if (!started) return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  const bool exited = GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exited ? static_cast<int>(code) : -1;
}

}  // namespace karvelo::test
