#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace karvelo::test {

// A path under the system temp directory that no other test process uses:
// `stem` followed by a random number.
inline std::filesystem::path UniqueTempPath(const std::string& stem) {
  static std::mt19937_64 generator{std::random_device{}()};
  return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(generator()));
}

// A fresh directory under the system temp directory, removed with its content.
class TempDir {
 public:
  explicit TempDir(const std::string& stem = "karvelo-test") {
    do path_ = UniqueTempPath(stem);
    while (!std::filesystem::create_directories(path_));
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace karvelo::test
