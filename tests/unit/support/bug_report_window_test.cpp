#include "app/bug_report_window.h"

#include <gtest/gtest.h>

#include "support/file_text.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

TEST(SaveBugReport, WritesTheReportAsItIsAndSaysWhenItCannot) {
  test::TempDir dir;
  const std::string report = "[REPORT]\r\nProgram:=K\n";
  const std::filesystem::path file = dir.File("report.txt");
  ASSERT_TRUE(SaveBugReport(file, report));
  EXPECT_EQ(test::FileText(file), report);
  EXPECT_EQ(BugReportSaveOutcome(true, file.string()), "Saved to " + file.string());

  EXPECT_FALSE(SaveBugReport(dir.File("missing") + "/report.txt", report));
  EXPECT_EQ(BugReportSaveOutcome(false, "x"), "The report could not be saved there.");
}

}  // namespace
}  // namespace karvelo
