// Cutting the templates and the glyph table again from freshly rendered frames
// gives exactly the checked-in files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("karvelo-cut-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(PracticeCut, CuttingAgainGivesTheCheckedInTemplatesAndGlyphTable) {
  const TempDir out;
  const std::string command = std::string("'") + KARVELO_INSPECT + "' --cut --out '" + out.path().string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  const fs::path source = KARVELO_SOURCE_DIR;
  const fs::path cutTemplates = out.path() / "res" / "templates";
  const fs::path checkedIn = source / "res" / "templates";
  const std::set<std::string> names = FileNames(cutTemplates);
  EXPECT_EQ(names, FileNames(checkedIn));
  EXPECT_EQ(names.size(), 14u);
  for (const std::string& name : names) {
    EXPECT_EQ(Bytes(cutTemplates / name), Bytes(checkedIn / name)) << name;
  }
  const fs::path table = fs::path("src") / "recog" / "glyph_table_data.cpp";
  EXPECT_EQ(Bytes(out.path() / table), Bytes(source / table));
}

}  // namespace
