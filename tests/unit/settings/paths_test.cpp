#include "settings/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/settings_location.h"

namespace karvelo {
namespace {

struct PathCase {
  const char* base;
  const char* file;
  const char* expected;
};

class PosixPath : public testing::TestWithParam<PathCase> {};

TEST_P(PosixPath, ResolvesAgainstTheBase) {
  EXPECT_EQ(MakeAbsolutePath(GetParam().base, GetParam().file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PosixPath,
    testing::Values(PathCase{"/opt/karvelo", "Trenmor.wav", "/opt/karvelo/Trenmor.wav"},
                    PathCase{"/opt//karvelo/", "sounds/start.wav", "/opt/karvelo/sounds/start.wav"},
                    PathCase{"/opt/karvelo", "/usr/share/sounds/x.wav", "/usr/share/sounds/x.wav"},
                    PathCase{"", "x.wav", "/x.wav"}));

class WindowsPath : public testing::TestWithParam<PathCase> {};

TEST_P(WindowsPath, ResolvesAgainstTheBaseUnlessTheFileHasADrive) {
  EXPECT_EQ(MakeAbsolutePathWindows(GetParam().base, GetParam().file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsPath,
    testing::Values(PathCase{"C:/Games/app", "sounds\\start.wav", "C:\\Games\\app\\sounds\\start.wav"},
                    PathCase{"C:/Games/app", "D:\\x.wav", "D:\\x.wav"},
                    PathCase{"C:\\Games\\\\app\\", "a/b.wav", "C:\\Games\\app\\a/b.wav"},
                    PathCase{"C:\\Games", "", "C:\\Games\\"}));

struct LocationCase {
  bool writable;
  const char* xdgConfigHome;
  const char* home;
  const char* expected;
};

class SettingsLocation : public testing::TestWithParam<LocationCase> {};

TEST_P(SettingsLocation, PrefersTheExecutablesDirectory) {
  const LocationCase& c = GetParam();
  EXPECT_EQ(ChooseSettingsFile("/opt/karvelo", c.writable, c.xdgConfigHome, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocation,
    testing::Values(LocationCase{true, "/cfg", "/home/u", "/opt/karvelo/Trenmor.ini"},
                    LocationCase{false, "/cfg", "/home/u", "/cfg/karvelo/Trenmor.ini"},
                    LocationCase{false, nullptr, "/home/u", "/home/u/.config/karvelo/Trenmor.ini"},
                    LocationCase{false, "", "/home/u", "/home/u/.config/karvelo/Trenmor.ini"},
                    LocationCase{false, "relative", "/home/u", "/home/u/.config/karvelo/Trenmor.ini"},
                    LocationCase{false, nullptr, nullptr, "/opt/karvelo/Trenmor.ini"}));

TEST(GetModuleDirectory, IsTheDirectoryOfThisExecutable) {
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  EXPECT_EQ(GetModuleDirectory(), self.parent_path().string());
}

}  // namespace
}  // namespace karvelo
