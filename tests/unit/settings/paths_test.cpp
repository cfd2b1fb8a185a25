#include "settings/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/settings_location.h"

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
