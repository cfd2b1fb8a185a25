#include "settings/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/settings_location.h"
#include "unit/settings/child_run.h"
#include "unit/settings/temp_dir.h"

namespace karvelo {
namespace {

struct PathCase {
  std::string (*resolve)(std::string_view, std::string_view);
  const char* base;
  const char* file;
  const char* expected;
};

class ResolvePath : public testing::TestWithParam<PathCase> {};

TEST_P(ResolvePath, AgainstTheBaseUnlessTheFileIsAbsolute) {
  EXPECT_EQ(GetParam().resolve(GetParam().base, GetParam().file), GetParam().expected);
}

constexpr auto Posix = MakeAbsolutePath;
constexpr auto Windows = MakeAbsolutePathWindows;

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolvePath,
    testing::Values(PathCase{Posix, "/opt/karvelo", "Trenmor.wav", "/opt/karvelo/Trenmor.wav"},
                    PathCase{Posix, "/opt//karvelo/", "sounds/start.wav", "/opt/karvelo/sounds/start.wav"},
                    PathCase{Posix, "/opt/karvelo", "/usr/share/sounds/x.wav", "/usr/share/sounds/x.wav"},
                    PathCase{Posix, "", "x.wav", "/x.wav"},
                    PathCase{Windows, "C:/Games/app", "sounds\\start.wav", "C:\\Games\\app\\sounds\\start.wav"},
                    PathCase{Windows, "C:/Games/app", "D:\\x.wav", "D:\\x.wav"},
                    PathCase{Windows, "C:\\Games\\\\app\\", "a/b.wav", "C:\\Games\\app\\a/b.wav"},
                    PathCase{Windows, "C:\\Games", "", "C:\\Games\\"}));

struct LocationCase {
  const char* what;
  bool moduleDirectoryWritable;
  const char* userDirectory;
  bool userFileExists;
  SettingsFiles expected;
};

std::ostream& operator<<(std::ostream& out, const LocationCase& c) { return out << c.what; }

class SettingsLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocation, ReadsBesideTheExecutableUntilTheUserHasAFileOfHisOwn) {
  const LocationCase& c = GetParam();
  EXPECT_EQ(ChooseSettingsFiles("/opt/karvelo", c.moduleDirectoryWritable, c.userDirectory, c.userFileExists),
            c.expected);
}

constexpr const char* kBeside = "/opt/karvelo/Trenmor.ini";
constexpr const char* kOwn = "/home/u/.config/karvelo/Trenmor.ini";

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocation,
    testing::Values(
        LocationCase{"writable install", true, "/home/u/.config/karvelo", false, {kBeside, kBeside}},
        LocationCase{"writable install, user file ignored", true, "/home/u/.config/karvelo", true, {kBeside, kBeside}},
        LocationCase{"shared install, no user file yet", false, "/home/u/.config/karvelo", false, {kBeside, kOwn}},
        LocationCase{"shared install, user file", false, "/home/u/.config/karvelo", true, {kOwn, kOwn}},
        LocationCase{"no user folder known", false, "", false, {kBeside, kBeside}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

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
