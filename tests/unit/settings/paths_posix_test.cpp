#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/paths.h"
#include "settings/settings_location.h"
#include "support/temp_dir.h"
#include "unit/settings/child_run.h"

// Where the settings files are, as the XDG base directories, POSIX file modes and /proc decide it.
namespace karvelo {
namespace {

struct XdgCase {
  const char* xdgConfigHome;
  const char* home;
  const char* expected;
};

class XdgDirectory : public testing::TestWithParam<XdgCase> {};

TEST_P(XdgDirectory, FollowsTheBaseDirectoryRules) {
  EXPECT_EQ(XdgSettingsDirectory(GetParam().xdgConfigHome, GetParam().home), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, XdgDirectory,
                         testing::Values(XdgCase{"/cfg", "/home/u", "/cfg/karvelo"},
                                         XdgCase{nullptr, "/home/u", "/home/u/.config/karvelo"},
                                         XdgCase{"", "/home/u", "/home/u/.config/karvelo"},
                                         XdgCase{"relative", "/home/u", "/home/u/.config/karvelo"},
                                         XdgCase{nullptr, "relative", ""}, XdgCase{nullptr, nullptr, ""}));

TEST(LocateSettingsFiles, FindsOutWhetherTheFolderTakesFilesAndTheUserFileExists) {
  test::TempDir dir;
  const std::string install = dir.File("install");
  const std::string user = dir.File("user");
  std::filesystem::create_directories(install);
  std::filesystem::permissions(dir.File(""), std::filesystem::perms::all);
  const std::string beside = install + "/Trenmor.ini";
  const std::string own = user + "/Trenmor.ini";
  std::ofstream(beside) << "[SPEED]\nPlaySpeed:=9\n";
  EXPECT_EQ(LocateSettingsFiles(install, user), (SettingsFiles{beside, beside}));

  // A shared install: the folder takes no files from its users.
  std::filesystem::permissions(install, std::filesystem::perms(0555));
  const auto asNobody = [&](const SettingsFiles& expected) {
    return test::RunInChild([&] {
      if (!test::BecomeNobody()) return 2;
      return LocateSettingsFiles(install, user) == expected ? 0 : 1;
    });
  };
  EXPECT_EQ(asNobody({beside, own}), 0);
  std::filesystem::create_directories(user);
  std::ofstream(own) << "[SPEED]\nPlaySpeed:=3\n";
  EXPECT_EQ(asNobody({own, own}), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(install), std::filesystem::directory_iterator{}), 1)
      << "the probe left a file behind";
}

TEST(GetModuleDirectory, IsTheDirectoryOfThisExecutable) {
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  EXPECT_EQ(GetModuleDirectory(), self.parent_path().string());
}

}  // namespace
}  // namespace karvelo
