#include "settings/config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "support/file_text.h"
#include "support/temp_dir.h"
#include "unit/settings/config_test_files.h"

namespace karvelo::test {
namespace {

namespace fs = std::filesystem;

TEST(CConfig, MissingFileGivesTheDefaults) {
  TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  EXPECT_EQ(config.ReadInt("SPEED", "PlaySpeed:", 4), 4);
  EXPECT_EQ(config.ReadString("SOUND", "SoundFile:", "Trenmor.wav"), "Trenmor.wav");
}

TEST(CConfig, WriteCreatesTheFileAndItsDirectory) {
  TempDir dir;
  const CConfig config(dir.File("karvelo/Trenmor.ini"));
  const SaveResult result = config.Write(kTwoValues);
  EXPECT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.path, config.WritePath());
  EXPECT_EQ(FileText(config.Path()), "[AUTO-PLAY]\nEditValue:=-1\n[SOUND]\nSoundFile:=my sound.wav\n");
  EXPECT_EQ(config.ReadInt("auto-play", "editvalue:", 0), -1);
  EXPECT_EQ(config.ReadString("Sound", "SOUNDFILE:", ""), "my sound.wav");
  EXPECT_EQ(Names(dir.File("karvelo")), std::vector<std::string>{"Trenmor.ini"});
}

TEST(CConfig, WriteKeepsEveryOtherLineAndTheLineEndings) {
  TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  WriteFileText(config.Path(), "; written by hand\r\n[SPEED]\r\nPlaySpeed:=4\r\nFoo=bar\r\n[MINE]\r\nx=1\r\n");
  EXPECT_TRUE(config.Write({{"SPEED", "PlaySpeed:", "9"}, {"SOUND", "SoundFile:", "a.wav"}}).ok());
  EXPECT_EQ(FileText(config.Path()),
            "; written by hand\r\n[SPEED]\r\nPlaySpeed:=9\r\nFoo=bar\r\n[MINE]\r\nx=1\r\n[SOUND]\r\nSoundFile:=a.wav\r\n");
}

TEST(CConfig, StringIsCutAtItsFirstNul) {
  TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  WriteFileText(config.Path(), std::string("[SOUND]\nSoundFile:=ab\0cd\n", 23));
  EXPECT_EQ(config.ReadString("SOUND", "SoundFile:", ""), "ab");
}

TEST(CConfig, SeparateReadAndWriteFiles) {
  // A shared file beside the executable gives its values until the user's own file exists.
  TempDir dir;
  WriteFileText(dir.File("shared.ini"), "[SPEED]\nPlaySpeed:=8\n; shared\n[GENERAL]\nHostSite:=http://h.test\n");
  const CConfig first({dir.File("shared.ini"), dir.File("user/Trenmor.ini")});
  EXPECT_EQ(first.ReadInt("SPEED", "PlaySpeed:", 4), 8);
  ASSERT_TRUE(first.Write({{"SPEED", "PlaySpeed:", "2"}}).ok());
  EXPECT_EQ(FileText(dir.File("user/Trenmor.ini")),
            "[SPEED]\nPlaySpeed:=2\n; shared\n[GENERAL]\nHostSite:=http://h.test\n");
  EXPECT_EQ(FileText(dir.File("shared.ini")), "[SPEED]\nPlaySpeed:=8\n; shared\n[GENERAL]\nHostSite:=http://h.test\n");

  // The user's file, once there, is the one the next save starts from.
  WriteFileText(dir.File("user/Trenmor.ini"), "[SPEED]\nPlaySpeed:=3\n");
  ASSERT_TRUE(first.Write({{"GENERAL", "AlwaysHint:", "0"}}).ok());
  EXPECT_EQ(FileText(dir.File("user/Trenmor.ini")), "[SPEED]\nPlaySpeed:=3\n[GENERAL]\nAlwaysHint:=0\n");
}

struct FailureCase {
  const char* what;
  const char* path;  // in the test's folder, after the setup
  void (*setup)(const TempDir&);
  const char* reason;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.what; }

class WriteFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, NamesTheFileAndTheReasonAndLeavesNoFile) {
  const FailureCase& c = GetParam();
  TempDir dir;
  c.setup(dir);
  const auto before = Names(dir.File(""));
  const CConfig config(dir.File(c.path));
  const SaveResult result = config.Write(kTwoValues);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.path, dir.File(c.path));
  EXPECT_EQ(result.error, c.reason);
  EXPECT_EQ(Names(dir.File("")), before);
  EXPECT_EQ(SaveFailureMessage(result), "The options could not be saved to " + dir.File(c.path) + ": " + c.reason +
                                            ".\nThey stay in force until Karvelo is closed.");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFailure,
    testing::Values(
        FailureCase{"folder is a file", "plain/Trenmor.ini",
                    [](const TempDir& d) { WriteFileText(d.File("plain"), "x"); }, "Not a directory"},
        FailureCase{"the file is a folder", "Trenmor.ini",
                    [](const TempDir& d) { fs::create_directory(d.File("Trenmor.ini")); },
                    "it cannot be read (Is a directory)"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace karvelo::test
