#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "settings/config.h"
#include "support/file_text.h"
#include "support/temp_dir.h"
#include "unit/settings/child_run.h"
#include "unit/settings/config_test_files.h"

// Saving the settings file where POSIX file modes, links, users and mounts decide the outcome.
namespace karvelo::test {
namespace {

namespace fs = std::filesystem;

TEST(CConfig, WriteReplacesTheFileByRenamingANewOneOverIt) {
  // A second name for the old file keeps the old text: the file was replaced, not rewritten in place.
  TempDir dir;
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
  TempDir dir;
  WriteFileText(dir.File("real.ini"), "[A]\nk=1\n");
  fs::create_symlink("real.ini", dir.File("Trenmor.ini"));
  ASSERT_TRUE(CConfig(dir.File("Trenmor.ini")).Write({{"A", "k", "2"}}).ok());
  EXPECT_TRUE(fs::is_symlink(dir.File("Trenmor.ini")));
  EXPECT_EQ(FileText(dir.File("real.ini")), "[A]\nk=2\n");
}

TEST(CConfig, WriteIntoAFolderOnAReadOnlyFileSystemFails) {
  const SaveResult result = CConfig("/proc/self/Trenmor.ini").Write(kTwoValues);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.path, "/proc/self/Trenmor.ini");
}

// What a user without the right to read or write meets: the tests run as root,
// so the save runs as "nobody" in a child process. 0 when it failed for `reason`.
int SaveAsNobodyFailsFor(const std::string& path, const std::string& reason) {
  return RunInChild([&] {
    if (!BecomeNobody()) return 2;
    const SaveResult result = CConfig(path).Write(kTwoValues);
    std::cerr << result.error << "\n";
    return result.error == reason ? 0 : 1;
  });
}

TEST(CConfig, AFileThatCannotBeReadIsNotReplaced) {
  TempDir dir;
  fs::permissions(dir.File(""), fs::perms::all);
  const std::string path = dir.File("Trenmor.ini");
  WriteFileText(path, "[GENERAL]\nHostSite:=http://mine.test\n");
  chmod(path.c_str(), 0222);  // writable, not readable
  EXPECT_EQ(SaveAsNobodyFailsFor(path, "it cannot be read (Permission denied)"), 0);
  EXPECT_EQ(FileText(path), "[GENERAL]\nHostSite:=http://mine.test\n");
}

TEST(CConfig, AFolderThatCannotBeWrittenGivesTheReason) {
  TempDir dir;
  const std::string path = dir.File("Trenmor.ini");
  WriteFileText(path, "[SPEED]\nPlaySpeed:=4\n");
  chmod(path.c_str(), 0666);
  fs::permissions(dir.File(""), fs::perms(0555));
  EXPECT_EQ(SaveAsNobodyFailsFor(path, "Permission denied"), 0);
  EXPECT_EQ(FileText(path), "[SPEED]\nPlaySpeed:=4\n");
}

TEST(CConfig, AFullDiskLeavesTheOldFileWhole) {
  // A tiny file system of its own, mounted in a private mount namespace.
  TempDir dir;
  const std::string folder = dir.File("");
  const int code = RunInChild([&] {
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
}  // namespace karvelo::test
