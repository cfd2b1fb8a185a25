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

// Joined with the platform's separator, a backslash on Windows.
const std::string kBeside = (std::filesystem::path("/opt/karvelo") / "Trenmor.ini").string();
const std::string kOwn = (std::filesystem::path("/home/u/.config/karvelo") / "Trenmor.ini").string();

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLocation,
    testing::Values(
        LocationCase{"writable install", true, "/home/u/.config/karvelo", false, {kBeside, kBeside}},
        LocationCase{"writable install, user file ignored", true, "/home/u/.config/karvelo", true, {kBeside, kBeside}},
        LocationCase{"shared install, no user file yet", false, "/home/u/.config/karvelo", false, {kBeside, kOwn}},
        LocationCase{"shared install, user file", false, "/home/u/.config/karvelo", true, {kOwn, kOwn}},
        LocationCase{"no user folder known", false, "", false, {kBeside, kBeside}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace karvelo
