#include "settings/settings_file_io.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace karvelo {
namespace fs = std::filesystem;
namespace {

// The reason of the stream operation that just failed, from errno where the
// library left one.
std::string StreamFailure(const char* fallback) {
  return errno != 0 ? std::generic_category().message(errno) : std::string(fallback);
}

// A name beside `target` that no other save uses at the same time.
fs::path TemporarySibling(const fs::path& target) {
  static std::mt19937 generator{std::random_device{}()};
  return target.parent_path() /
         (target.filename().string() + ".new-" + std::to_string(generator() % 1000000000u));
}

// Creates the file with the text; the reason on failure.
std::string WriteNewFile(const fs::path& path, std::string_view text) {
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return StreamFailure("the file could not be created");
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (out.fail()) return StreamFailure("the file could not be written");
  return {};
}

}  // namespace

FileRead ReadWholeFile(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return {};
  if (error) return {{}, error.message(), true};
  if (status.type() == fs::file_type::directory) {
    return {{}, std::make_error_code(std::errc::is_a_directory).message(), true};
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, StreamFailure("the file could not be opened"), true};
  std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
  if (in.bad()) return {{}, StreamFailure("the file could not be read"), true};
  return {std::move(text), {}, true};
}

std::string ReplaceFileText(const std::string& path, std::string_view text) {
  std::error_code error;
  fs::path target = fs::absolute(path, error);
  if (error) return error.message();
  if (fs::is_symlink(target, error)) {
    const fs::path resolved = fs::weakly_canonical(target, error);
    if (!error) target = resolved;
  }
  fs::create_directories(target.parent_path(), error);
  if (error) return error.message();

  const fs::path temporary = TemporarySibling(target);
  if (std::string failure = WriteNewFile(temporary, text); !failure.empty()) {
    fs::remove(temporary, error);
    return failure;
  }
  const fs::file_status old = fs::status(target, error);
  if (!error && fs::exists(old)) fs::permissions(temporary, old.permissions(), error);
  fs::rename(temporary, target, error);
  if (error) {
    const std::string reason = error.message();
    fs::remove(temporary, error);
    return reason;
  }
  return {};
}

bool DirectoryTakesNewFiles(const std::string& directory) {
  const fs::path probe = TemporarySibling(fs::path(directory) / ".karvelo-probe");
  if (!WriteNewFile(probe, {}).empty()) return false;
  std::error_code ignored;
  fs::remove(probe, ignored);
  return true;
}

}  // namespace karvelo
