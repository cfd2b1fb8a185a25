#include "settings/config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "unit/settings/temp_dir.h"

namespace karvelo {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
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
  config.WriteInt("AUTO-PLAY", "EditValue:", -1);
  config.WriteString("SOUND", "SoundFile:", "my sound.wav");
  EXPECT_EQ(FileText(config.Path()), "[AUTO-PLAY]\nEditValue:=-1\n[SOUND]\nSoundFile:=my sound.wav\n");
  EXPECT_EQ(config.ReadInt("auto-play", "editvalue:", 0), -1);
  EXPECT_EQ(config.ReadString("Sound", "SOUNDFILE:", ""), "my sound.wav");
}

TEST(CConfig, WriteReplacesTheValueAndKeepsEveryOtherLine) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  WriteFileText(config.Path(), "; written by hand\r\n[SPEED]\r\nPlaySpeed:=4\r\nFoo=bar\r\n");
  config.WriteInt("SPEED", "PlaySpeed:", 9);
  EXPECT_EQ(FileText(config.Path()), "; written by hand\r\n[SPEED]\r\nPlaySpeed:=9\r\nFoo=bar\r\n");
}

TEST(CConfig, StringIsCutAtItsFirstNul) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  WriteFileText(config.Path(), std::string("[SOUND]\nSoundFile:=ab\0cd\n", 23));
  EXPECT_EQ(config.ReadString("SOUND", "SoundFile:", ""), "ab");
}

TEST(CConfig, FailedWriteIsIgnored) {
  const CConfig config("/proc/karvelo-cannot-exist/Trenmor.ini");
  config.WriteInt("SPEED", "PlaySpeed:", 9);
  EXPECT_EQ(config.ReadInt("SPEED", "PlaySpeed:", 4), 4);
}

}  // namespace
}  // namespace karvelo
