#include "settings/config.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "support/file_text.h"
#include "unit/settings/child_run.h"
#include "unit/settings/temp_dir.h"

namespace karvelo {
namespace {

namespace fs = std::filesystem;
using test::FileText;

void WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

const std::vector<IniValue> kTwoValues{{"AUTO-PLAY", "EditValue:", "-1"}, {"SOUND", "SoundFile:", "my sound.wav"}};

// The names in the folder: a save leaves no temporary file behind.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CConfig, MissingFileGivesTheDefaults) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  EXPECT_EQ(config.ReadInt("SPEED", "PlaySpeed:", 4), 4);
  EXPECT_EQ(config.ReadString("SOUND", "SoundFile:", "Trenmor.wav"), "Trenmor.wav");
}

TEST(CConfig, WriteCreatesTheFileAndItsDirectory) {
  test::TempDir dir;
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
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  WriteFileText(config.Path(), "; written by hand\r\n[SPEED]\r\nPlaySpeed:=4\r\nFoo=bar\r\n[MINE]\r\nx=1\r\n");
  EXPECT_TRUE(config.Write({{"SPEED", "PlaySpeed:", "9"}, {"SOUND", "SoundFile:", "a.wav"}}).ok());
  EXPECT_EQ(FileText(config.Path()),
            "; written by hand\r\n[SPEED]\r\nPlaySpeed:=9\r\nFoo=bar\r\n[MINE]\r\nx=1\r\n[SOUND]\r\nSoundFile:=a.wav\r\n");
}

TEST(CConfig, WriteReplacesTheFileByRenamingANewOneOverIt) {
  // A second name for the old file keeps the old text: the file was replaced, not rewritten in place.
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  WriteFileText(config.Path(), "[SPEED]\nPlaySpeed:=4\n");
  chmod(config.Path().c_str(), 0640);
  fs::create_hard_link(config.Path(), dir.File("before.ini"));
  ASSERT_TRUE(config.Write({{"SPEED", "PlaySpeed:", "7"}}).ok());
  EXPECT_EQ(FileText(dir.File("before.ini")), "[SPEED]\nPlaySpeed:=4\n");
  EXPECT_EQ(FileText(config.Path()), "[SPEED]\nPlaySpeed:=7\n");
  EXPECT_EQ(fs::status(config.Path()).permissions(), fs::perms(0640));
  EXPECT_EQ(Names(dir.File("")), (std::vector<std::string>{"Trenmor.ini", "before.ini"}));
}

TEST(CConfig, WriteThroughALinkKeepsTheLink) {
  test::TempDir dir;
  WriteFileText(dir.File("real.ini"), "[A]\nk=1\n");
  fs::create_symlink("real.ini", dir.File("Trenmor.ini"));
  ASSERT_TRUE(CConfig(dir.File("Trenmor.ini")).Write({{"A", "k", "2"}}).ok());
  EXPECT_TRUE(fs::is_symlink(dir.File("Trenmor.ini")));
  EXPECT_EQ(FileText(dir.File("real.ini")), "[A]\nk=2\n");
}

TEST(CConfig, StringIsCutAtItsFirstNul) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  WriteFileText(config.Path(), std::string("[SOUND]\nSoundFile:=ab\0cd\n", 23));
  EXPECT_EQ(config.ReadString("SOUND", "SoundFile:", ""), "ab");
}

TEST(CConfig, SeparateReadAndWriteFiles) {
  // A shared file beside the executable gives its values until the user's own file exists.
  test::TempDir dir;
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
  void (*setup)(const test::TempDir&);
  const char* reason;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.what; }

class WriteFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailure, NamesTheFileAndTheReasonAndLeavesNoFile) {
  const FailureCase& c = GetParam();
  test::TempDir dir;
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
                    [](const test::TempDir& d) { WriteFileText(d.File("plain"), "x"); }, "Not a directory"},
        FailureCase{"the file is a folder", "Trenmor.ini",
                    [](const test::TempDir& d) { fs::create_directory(d.File("Trenmor.ini")); },
                    "it cannot be read (Is a directory)"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CConfig, WriteIntoAFolderOnAReadOnlyFileSystemFails) {
  const SaveResult result = CConfig("/proc/self/Trenmor.ini").Write(kTwoValues);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.path, "/proc/self/Trenmor.ini");
}

// What a user without the right to read or write meets: the tests run as root,
// so these run as "nobody" in a child process.
TEST(CConfig, AFileThatCannotBeReadIsNotReplaced) {
  test::TempDir dir;
  fs::permissions(dir.File(""), fs::perms::all);
  const std::string path = dir.File("Trenmor.ini");
  WriteFileText(path, "[GENERAL]\nHostSite:=http://mine.test\n");
  chmod(path.c_str(), 0222);  // writable, not readable
  const int code = test::RunInChild([&] {
    if (!test::BecomeNobody()) return 2;
    const SaveResult result = CConfig(path).Write(kTwoValues);
    std::cerr << result.error << "\n";
    return result.error == "it cannot be read (Permission denied)" ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(FileText(path), "[GENERAL]\nHostSite:=http://mine.test\n");
}

TEST(CConfig, AFolderThatCannotBeWrittenGivesTheReason) {
  test::TempDir dir;
  const std::string path = dir.File("Trenmor.ini");
  WriteFileText(path, "[SPEED]\nPlaySpeed:=4\n");
  chmod(path.c_str(), 0666);
  fs::permissions(dir.File(""), fs::perms(0555));
  const int code = test::RunInChild([&] {
    if (!test::BecomeNobody()) return 2;
    const SaveResult result = CConfig(path).Write(kTwoValues);
    std::cerr << result.error << "\n";
    return result.error == "Permission denied" ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(FileText(path), "[SPEED]\nPlaySpeed:=4\n");
}

TEST(CConfig, AFullDiskLeavesTheOldFileWhole) {
  // A tiny file system of its own, mounted in a private mount namespace.
  test::TempDir dir;
  const std::string folder = dir.File("");
  const int code = test::RunInChild([&] {
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8k") != 0) {
      return 77;
    }
    const std::string path = folder + "/Trenmor.ini";
    WriteFileText(path, "[SPEED]\nPlaySpeed:=4\n");
    {
      std::ofstream filler(folder + "/filler", std::ios::binary);
      const std::string block(1024, 'x');
      for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
    }
    std::vector<IniValue> values{{"SOUND", "SoundFile:", std::string(6000, 'a')}};
    const SaveResult result = CConfig(path).Write(values);
    std::cerr << result.error << "\n";
    if (result.error != "No space left on device") return 1;
    if (FileText(path) != "[SPEED]\nPlaySpeed:=4\n") return 3;
    return Names(folder) == std::vector<std::string>{"Trenmor.ini", "filler"} ? 0 : 4;
  });
  if (code == 77) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace karvelo
