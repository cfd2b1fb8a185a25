#pragma once
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/win32/win32_text.h"

namespace karvelo::testing_win32 {

// A new folder under the user's temporary folder, removed with the object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    wchar_t base[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, base);
    static int made = 0;
    path_ = std::filesystem::path(base) / ("karvelo-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                           std::to_string(++made));
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A file name in the folder as the program's UTF-8 text.
  std::string Utf8(const std::wstring& name) const { return win32::Utf8FromWide((path_ / name).wstring()); }

 private:
  std::filesystem::path path_;
};

}  // namespace karvelo::testing_win32
