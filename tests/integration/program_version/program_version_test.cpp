// karvelo, karvelo-advise and karvelo-inspect print one version, the project's.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/program_version.h"
#include "support/project_programs.h"
#include "support/tool_run.h"

namespace karvelo {
namespace {

TEST(ProgramVersion, IsAVersionNumber) {
  EXPECT_TRUE(std::regex_match(std::string(KARVELO_VERSION), std::regex(R"(\d+\.\d+\.\d+)"))) << KARVELO_VERSION;
  EXPECT_TRUE(std::string(KARVELO_VERSION).starts_with(KARVELO_VERSION_MAJOR_MINOR "."));
}

TEST(ProgramVersion, EveryProgramPrintsItsNameAndTheProjectVersion) {
  const std::vector<std::string> programs = test::ProjectPrograms();
  ASSERT_GE(programs.size(), 2u);
  for (const std::string& program : programs) {
    const ToolRun run = RunTool(program, "--version");
    const std::string name = std::filesystem::path(program).stem().string();
    EXPECT_EQ(run.status, 0) << program << ": " << run.err;
    EXPECT_EQ(run.out, name + " " KARVELO_VERSION "\n") << program;
    EXPECT_TRUE(run.err.empty()) << program << ": " << run.err;
  }
}

}  // namespace
}  // namespace karvelo
