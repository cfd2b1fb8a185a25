// Cutting the templates and the glyph table again from freshly rendered frames
// gives exactly the checked-in pictures and source file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "screen/png_io.h"
#include "support/file_text.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace karvelo {
namespace {

namespace fs = std::filesystem;
using test::FileText;

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(PracticeCut, CuttingAgainGivesTheCheckedInTemplatesAndGlyphTable) {
  const test::TempDir out("karvelo-cut");
  const ToolRun run = RunTool(KARVELO_INSPECT, "--cut --out '" + out.path().string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;

  const fs::path source = KARVELO_SOURCE_DIR;
  const fs::path cutTemplates = out.path() / "res" / "templates";
  const fs::path checkedIn = source / "res" / "templates";
  const std::set<std::string> names = FileNames(cutTemplates);
  EXPECT_EQ(names, FileNames(checkedIn));
  EXPECT_EQ(names.size(), 14u);
  for (const std::string& name : names) {
    const Bitmap cut = ReadPngFile((cutTemplates / name).string());
    const Bitmap expected = ReadPngFile((checkedIn / name).string());
    EXPECT_FALSE(cut.empty()) << name;
    EXPECT_EQ(cut.width, expected.width) << name;
    EXPECT_EQ(cut.pixels, expected.pixels) << name;
  }
  const fs::path table = fs::path("src") / "recog" / "glyph_table_data.cpp";
  EXPECT_EQ(FileText(out.path() / table), FileText(source / table));
}

}  // namespace
}  // namespace karvelo
