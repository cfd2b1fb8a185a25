#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "settings/pay_table_choice.h"
#include "support/temp_dir.h"

namespace karvelo {

void PrintTo(const Settings& s, std::ostream* out) {
  *out << "{AlwaysOnTop " << s.AlwaysOnTop << ", AlwaysHint " << s.AlwaysHint << ", MinimizeToTray "
       << s.MinimizeToTray << ", AlwaysPlayAgain " << s.AlwaysPlayAgain << ", PlayTime " << s.PlayTime
       << ", EditValue " << s.EditValue << ", BetMax " << s.BetMax << ", PlaySpeed " << s.PlaySpeed
       << ", PlaySoundOnStart2 " << s.PlaySoundOnStart2 << ", SoundFile \"" << s.SoundFile
       << "\", Strategy " << s.Strategy << ", PayTable " << s.PayTable << ", CustomPayTable \""
       << s.CustomPayTable << "\", DisplayServer " << static_cast<int>(s.DisplayServer) << ", ScreenCastToken \""
       << s.ScreenCastToken << "\"}";
}

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct LoadCase {
  const char* what;
  const char* file;  // nullptr: no file at all
  void (*expect)(Settings&);  // changes from the defaults
};

std::ostream& operator<<(std::ostream& out, const LoadCase& c) { return out << c.what; }

class LoadTable : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadTable, FillsAndCorrectsTheRecord) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  if (GetParam().file != nullptr) std::ofstream(config.Path()) << GetParam().file;
  Settings loaded;
  loaded.PlaySpeed = 99;  // whatever was there before is replaced
  loaded.SoundFile = "old.wav";
  LoadSettings(loaded, config);
  Settings expected;
  GetParam().expect(expected);
  EXPECT_EQ(loaded, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadTable,
    testing::Values(
        LoadCase{"no file", nullptr, [](Settings&) {}},
        LoadCase{"empty file", "", [](Settings&) {}},
        LoadCase{"every key",
                 "[GENERAL]\nAlwaysOnTop:=0\nAlwaysHint:=0\nMinimizeToTray:=1\n"
                 "[AUTO-PLAY]\nAlwaysPlayAgain:=0\nPlayTime:=6\nEditValue:=3\nBetMax:=0\n"
                 "[SPEED]\nPlaySpeed:=10\n[SOUND]\nPlaySoundOnStart2:=1\nSoundFile:=C:\\x.wav\n",
                 [](Settings& s) {
                   s.AlwaysOnTop = false;
                   s.AlwaysHint = false;
                   s.MinimizeToTray = true;
                   s.AlwaysPlayAgain = false;
                   s.EditValue = 3;
                   s.BetMax = false;
                   s.PlaySpeed = 10;
                   s.PlaySoundOnStart2 = true;
                   s.SoundFile = "C:\\x.wav";
                 }},
        LoadCase{"speed 0", "[SPEED]\nPlaySpeed:=0\n", [](Settings& s) { s.PlaySpeed = 4; }},
        LoadCase{"speed 11", "[SPEED]\nPlaySpeed:=11\n", [](Settings& s) { s.PlaySpeed = 4; }},
        LoadCase{"speed 1", "[SPEED]\nPlaySpeed:=1\n", [](Settings& s) { s.PlaySpeed = 1; }},
        LoadCase{"speed in the wrong section", "[GENERAL]\nPlaySpeed:=9\n", [](Settings&) {}},
        LoadCase{"bet 7", "[AUTO-PLAY]\nEditValue:=7\n", [](Settings& s) { s.EditValue = 0; }},
        LoadCase{"bet 6", "[AUTO-PLAY]\nEditValue:=6\n", [](Settings& s) { s.EditValue = 6; }},
        LoadCase{"bet unselected", "[AUTO-PLAY]\nEditValue:=-1\n", [](Settings& s) { s.EditValue = 0; }},
        LoadCase{"time limit forces play again", "[AUTO-PLAY]\nPlayTime:=2\nAlwaysPlayAgain:=0\n",
                 [](Settings& s) { s.PlayTime = 2; }},
        LoadCase{"no limit keeps play again off", "[AUTO-PLAY]\nPlayTime:=6\nAlwaysPlayAgain:=0\n",
                 [](Settings& s) { s.AlwaysPlayAgain = false; }},
        LoadCase{"unselected time forces play again, then Never Stop",
                 "[AUTO-PLAY]\nPlayTime:=-1\nAlwaysPlayAgain:=0\n", [](Settings&) {}},
        LoadCase{"time -5 becomes Never Stop", "[AUTO-PLAY]\nPlayTime:=-5\n", [](Settings&) {}},
        LoadCase{"time 0 is the first limit", "[AUTO-PLAY]\nPlayTime:=0\nAlwaysPlayAgain:=0\n",
                 [](Settings& s) { s.PlayTime = 0; }},
        LoadCase{"time 7 becomes Never Stop", "[AUTO-PLAY]\nPlayTime:=7\nAlwaysPlayAgain:=0\n",
                 [](Settings& s) { s.AlwaysPlayAgain = false; }},
        LoadCase{"quoted values", "[SOUND]\nSoundFile:=\"my start.wav\"\n[SPEED]\nPlaySpeed:='9'\n",
                 [](Settings& s) {
                   s.SoundFile = "my start.wav";
                   s.PlaySpeed = 9;
                 }},
        LoadCase{"byte-order mark before the first section",
                 "\xEF\xBB\xBF[GENERAL]\r\nAlwaysOnTop:=0\r\n[SPEED]\nPlaySpeed:=2\n",
                 [](Settings& s) {
                   s.AlwaysOnTop = false;
                   s.PlaySpeed = 2;
                 }},
        LoadCase{"first of two GENERAL sections wins", "[GENERAL]\nAlwaysHint:=0\n[GENERAL]\nAlwaysHint:=1\n"
                                                        "MinimizeToTray:=1\n",
                 [](Settings& s) { s.AlwaysHint = false; }},
        LoadCase{"any non-zero is true", "[GENERAL]\nAlwaysOnTop:=5\nMinimizeToTray:=-2\n",
                 [](Settings& s) { s.MinimizeToTray = true; }},
        LoadCase{"empty sound file", "[SOUND]\nSoundFile:=\n", [](Settings& s) { s.SoundFile = ""; }},
        LoadCase{"expert strategy", "[AUTO-PLAY]\nStrategy:=1\n", [](Settings& s) { s.Strategy = 1; }},
        LoadCase{"unknown strategy 2", "[AUTO-PLAY]\nStrategy:=2\n", [](Settings&) {}},
        LoadCase{"unknown strategy -1", "[AUTO-PLAY]\nStrategy:=-1\n", [](Settings&) {}},
        LoadCase{"strategy in the wrong section", "[GENERAL]\nStrategy:=1\n", [](Settings&) {}},
        LoadCase{"pay table 8/5", "[AUTO-PLAY]\nPayTable:=3\n", [](Settings& s) { s.PayTable = 3; }},
        LoadCase{"pay table 6/5, the last named", "[AUTO-PLAY]\nPayTable:=5\n", [](Settings& s) { s.PayTable = 5; }},
        LoadCase{"custom pay table", "[AUTO-PLAY]\nPayTable:=6\nCustomPayTable:=4000, 100,50,10,7,5,3,1,1\n",
                 [](Settings& s) {
                   s.PayTable = 6;
                   s.CustomPayTable = "4000,100,50,10,7,5,3,1,1";  // written back without the blank
                 }},
        LoadCase{"pay table 7", "[AUTO-PLAY]\nPayTable:=7\n", [](Settings&) {}},
        LoadCase{"pay table -1", "[AUTO-PLAY]\nPayTable:=-1\n", [](Settings&) {}},
        LoadCase{"pay table garbled", "[AUTO-PLAY]\nPayTable:=8/5\n", [](Settings&) {}},
        LoadCase{"pay table in the wrong section", "[GENERAL]\nPayTable:=3\n", [](Settings&) {}},
        LoadCase{"custom row of eight pays", "[AUTO-PLAY]\nPayTable:=6\nCustomPayTable:=800,50,25,9,6,4,3,2\n",
                 [](Settings& s) { s.PayTable = 6; }},
        LoadCase{"custom row of ten pays", "[AUTO-PLAY]\nCustomPayTable:=800,50,25,9,6,4,3,2,1,1\n",
                 [](Settings&) {}},
        LoadCase{"custom row with a negative pay", "[AUTO-PLAY]\nCustomPayTable:=800,50,25,9,6,4,3,2,-1\n",
                 [](Settings&) {}},
        LoadCase{"custom row with a pay too high", "[AUTO-PLAY]\nCustomPayTable:=800,50,25,9,6,4,3,2,10001\n",
                 [](Settings&) {}},
        LoadCase{"custom row with the highest pays", "[AUTO-PLAY]\nCustomPayTable:=10000,0,0,0,0,0,0,0,0\n",
                 [](Settings& s) { s.CustomPayTable = "10000,0,0,0,0,0,0,0,0"; }},
        LoadCase{"custom row with an empty pay", "[AUTO-PLAY]\nCustomPayTable:=800,50,,9,6,4,3,2,1\n",
                 [](Settings&) {}},
        LoadCase{"custom row with a letter", "[AUTO-PLAY]\nCustomPayTable:=800,50,25,9x,6,4,3,2,1\n",
                 [](Settings&) {}},
        LoadCase{"custom row empty", "[AUTO-PLAY]\nCustomPayTable:=\n", [](Settings&) {}},
        LoadCase{"display server chosen at start", "[GENERAL]\nDisplayServer:=0\n", [](Settings&) {}},
        LoadCase{"display server X11", "[GENERAL]\nDisplayServer:=1\n",
                 [](Settings& s) { s.DisplayServer = DisplayServerMode::X11; }},
        LoadCase{"display server Wayland, any case", "[general]\ndisplayserver:=2\n",
                 [](Settings& s) { s.DisplayServer = DisplayServerMode::Wayland; }},
        LoadCase{"display server 3", "[GENERAL]\nDisplayServer:=3\n", [](Settings&) {}},
        LoadCase{"display server -1", "[GENERAL]\nDisplayServer:=-1\n", [](Settings&) {}},
        LoadCase{"display server by name", "[GENERAL]\nDisplayServer:=wayland\n", [](Settings&) {}},
        LoadCase{"display server in the wrong section", "[SPEED]\nDisplayServer:=2\n", [](Settings&) {}},
        LoadCase{"screen-sharing token", "[GENERAL]\nScreenCastToken:=3f2a-9c1d\n",
                 [](Settings& s) { s.ScreenCastToken = "3f2a-9c1d"; }},
        LoadCase{"screen-sharing token in the wrong section", "[SOUND]\nScreenCastToken:=3f2a-9c1d\n",
                 [](Settings&) {}}));

TEST(SaveSettings, NewFileHasEveryKeyInOrder) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  SaveSettings(Settings{}, config);
  EXPECT_EQ(FileText(config.Path()),
            "[SPEED]\nPlaySpeed:=4\n"
            "[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=1\nDisplayServer:=0\nScreenCastToken:=\n"
            "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=0\nBetMax:=1\nStrategy:=0\n"
            "PayTable:=0\nCustomPayTable:=800,50,25,9,6,4,3,2,1\n"
            "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=Trenmor.wav\n");
}

TEST(SaveSettings, WhatIsSavedLoadsBack) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  Settings saved;
  saved.AlwaysOnTop = false;
  saved.MinimizeToTray = true;
  saved.PlayTime = 3;
  saved.EditValue = 6;
  saved.BetMax = false;
  saved.PlaySpeed = 1;
  saved.PlaySoundOnStart2 = true;
  saved.SoundFile = "sounds/start.wav";
  saved.Strategy = kExpertStrategy;
  saved.PayTable = kCustomPayTable;
  saved.CustomPayTable = "800,50,25,8,5,4,3,2,0";
  saved.DisplayServer = DisplayServerMode::Wayland;
  saved.ScreenCastToken = "4f1c2a7e-8d3b";
  SaveSettings(saved, config);
  SaveSettings(saved, config);  // a second save changes values in place only
  Settings loaded;
  LoadSettings(loaded, config);
  EXPECT_EQ(loaded, saved);
  const std::string text = FileText(config.Path());
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19) << text;
}

TEST(SaveSettings, ABomFileKeepsOneGeneralSection) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  std::ofstream(config.Path(), std::ios::binary) << "\xEF\xBB\xBF[GENERAL]\r\nAlwaysOnTop:=0\r\nHostSite:=h\r\n";
  Settings saved;
  saved.AlwaysHint = false;
  ASSERT_TRUE(SaveSettings(saved, config).ok());
  const std::string text = FileText(config.Path());
  EXPECT_EQ(text.substr(0, 14), "\xEF\xBB\xBF[GENERAL]\r\n");
  EXPECT_EQ(text.find("[GENERAL]", 4), std::string::npos) << text;
  EXPECT_NE(text.find("HostSite:=h\r\n"), std::string::npos) << text;
  Settings loaded;
  LoadSettings(loaded, config);
  EXPECT_EQ(loaded, saved);
}

TEST(CorrectSettings, BringsEveryNumberIntoRange) {
  Settings record;
  record.PlaySpeed = -3;
  record.EditValue = 9;
  record.PlayTime = -1;
  record.AlwaysPlayAgain = false;
  record.Strategy = 5;
  record.PayTable = 7;
  record.CustomPayTable = "9/6";
  record.DisplayServer = static_cast<DisplayServerMode>(7);
  CorrectSettings(record);
  EXPECT_EQ(record, Settings{});
}

TEST(StoreScreenCastToken, PutsTheTokenInTheRecordAndSavesTheWholeRecordOnce) {
  test::TempDir dir;
  const CConfig config(dir.File("Trenmor.ini"));
  const std::string before = "; mine\r\n[GENERAL]\r\nAlwaysOnTop:=0\r\nHostSite:=h\r\n";
  std::ofstream(config.Path(), std::ios::binary) << before;
  Settings record;
  LoadSettings(record, config);
  ASSERT_TRUE(StoreScreenCastToken(record, "3f2a-first", config).ok());
  ASSERT_TRUE(StoreScreenCastToken(record, "9c1d-second", config).ok());
  EXPECT_EQ(record.ScreenCastToken, "9c1d-second");
  const std::string text = FileText(config.Path());
  EXPECT_EQ(text.substr(0, before.size()), before) << "comments, keys and line ends are kept";
  EXPECT_NE(text.find("ScreenCastToken:=9c1d-second\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("3f2a-first"), std::string::npos) << text;
  Settings loaded;
  LoadSettings(loaded, config);
  EXPECT_EQ(loaded, record);
}

}  // namespace
}  // namespace karvelo
