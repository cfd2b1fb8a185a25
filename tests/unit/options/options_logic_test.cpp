// The options dialog's rules on its control values, and what OK and Cancel
// leave in the settings file and the record.
#include "settings/options_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/pay_table_choice.h"
#include "settings/settings_store.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

using test::FileText;

TEST(SpeedCaption, CarriesThePositionBetweenItsBlanks) {
  EXPECT_EQ(SpeedCaption(4), "Play Speed        4  ");
  EXPECT_EQ(SpeedCaption(1), "Play Speed        1  ");
  EXPECT_EQ(SpeedCaption(10), "Play Speed        10  ");
}

struct SpeedCase {
  int stored;
  int shown;
};

class OpeningSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(OpeningSpeed, OutOfRangeIsCorrectedInTheRecordItself) {
  Settings record;
  record.PlaySpeed = GetParam().stored;
  const OptionsValues values = OpenOptions(record);
  EXPECT_EQ(values.speed, GetParam().shown);
  EXPECT_EQ(record.PlaySpeed, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Speeds, OpeningSpeed,
                         testing::Values(SpeedCase{0, 4}, SpeedCase{1, 1}, SpeedCase{10, 10}, SpeedCase{11, 4},
                                         SpeedCase{-3, 4}));

TEST(OpenOptions, ShowsEveryFieldOfTheRecord) {
  Settings record;
  record.AlwaysOnTop = false;
  record.AlwaysHint = false;
  record.MinimizeToTray = true;
  record.AlwaysPlayAgain = true;
  record.PlayTime = 2;
  record.PlaySoundOnStart2 = true;
  record.SoundFile = "/snd/a.wav";
  record.EditValue = 5;
  record.BetMax = false;
  record.PlaySpeed = 9;
  record.Strategy = kExpertStrategy;
  record.PayTable = kCustomPayTable;
  record.CustomPayTable = "800,50,25,7,5,4,3,2,1";
  const Settings before = record;

  const OptionsValues values = OpenOptions(record);

  EXPECT_EQ(values, (OptionsValues{.alwaysOnTop = 0, .alwaysHint = 0, .minimizeToTray = 1, .alwaysPlayAgain = 1,
                                   .playSoundOnStart = 1, .soundFile = "/snd/a.wav", .playTime = 2, .bet = 5,
                                   .speed = 9, .betMax = false, .expertHolds = 1, .payTable = kCustomPayTable,
                                   .customPayTable = "800,50,25,7,5,4,3,2,1"}));
  EXPECT_EQ(record, before);
}

TEST(DefaultOptions, AreTheSettingsDefaults) {
  EXPECT_EQ(DefaultOptions(), (OptionsValues{.alwaysOnTop = 1, .alwaysHint = 1, .minimizeToTray = 0,
                                             .alwaysPlayAgain = 1, .playSoundOnStart = 0,
                                             .soundFile = "Trenmor.wav", .playTime = kNeverStopIndex, .bet = 0,
                                             .speed = 4, .betMax = true, .expertHolds = 0, .payTable = 0,
                                             .customPayTable = "800,50,25,9,6,4,3,2,1"}));
}

TEST(EnableRules, SoundControlsFollowPlaySoundOnStartup) {
  OptionsValues values;
  values.playSoundOnStart = 0;
  EXPECT_FALSE(SoundControlsEnabled(values));
  values.playSoundOnStart = 1;
  EXPECT_TRUE(SoundControlsEnabled(values));
}

TEST(EnableRules, CustomRowFollowsTheCustomPayTable) {
  OptionsValues values;
  for (int table : {kNoSelection, 0, 3, 5}) {
    values.payTable = table;
    EXPECT_FALSE(CustomPayTableEnabled(values)) << table;
  }
  values.payTable = kCustomPayTable;
  EXPECT_TRUE(CustomPayTableEnabled(values));
}

TEST(EnableRules, ChoosingAPlayTimeTicksAlwaysPlayAgainAndEnablesTheList) {
  OptionsValues values;
  values.alwaysPlayAgain = 0;
  values.playTime = 3;
  OnPlayTimeChanged(values);
  EXPECT_EQ(values.alwaysPlayAgain, 1);
  EXPECT_EQ(values.playTime, 3);
  EXPECT_TRUE(PlayTimeListEnabled(values));
}

struct PlayAgainClick {
  const char* what;
  int before;
  int after;
  int playTime;
  int expectedPlayTime;
  bool listEnabled;
};

std::ostream& operator<<(std::ostream& out, const PlayAgainClick& c) { return out << c.what; }

class AlwaysPlayAgainClick : public testing::TestWithParam<PlayAgainClick> {};

TEST_P(AlwaysPlayAgainClick, SetsListAndSelection) {
  const PlayAgainClick& c = GetParam();
  OptionsValues values;
  values.alwaysPlayAgain = c.after;
  values.playTime = c.playTime;
  OnAlwaysPlayAgainChanged(values, c.before);
  EXPECT_EQ(values.playTime, c.expectedPlayTime);
  EXPECT_EQ(PlayTimeListEnabled(values), c.listEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, AlwaysPlayAgainClick,
    testing::Values(PlayAgainClick{"unticking selects Never Stop and disables the list", 1, 0, 2, 6, false},
                    PlayAgainClick{"ticking again keeps Never Stop and enables the list", 0, 1, 6, 6, true},
                    PlayAgainClick{"ticking keeps another selection", 0, 1, 3, 3, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SoundToTest, ResolvesAgainstTheProgramDirectoryAndIsEmptyWithoutText) {
  OptionsValues values;
  values.soundFile = "sounds/start.wav";
  EXPECT_EQ(SoundToTest(values, "/opt/karvelo"), "/opt/karvelo/sounds/start.wav");
  values.soundFile = "/home/me/a.wav";
  EXPECT_EQ(SoundToTest(values, "/opt/karvelo"), "/home/me/a.wav");
  values.soundFile.clear();
  EXPECT_EQ(SoundToTest(values, "/opt/karvelo"), "");
}

class OptionsFile : public testing::Test {
 protected:
  void SetUp() override {
    // Binary: on Windows a text-mode stream would write "\r\n", and a save keeps the file's line ends.
    std::ofstream(path_, std::ios::binary)
        << "[GENERAL]\nAlwaysOnTop:=0\nHostSite:=http://example.test\n[SPEED]\nPlaySpeed:=7\n";
    LoadSettings(record_, config_);
  }

  test::TempDir dir_;
  const std::string path_ = dir_.File("Trenmor.ini");
  const CConfig config_{path_};
  Settings record_;
};

TEST_F(OptionsFile, DefaultChangesOnlyTheControlsSoCancelLeavesFileAndRecordAlone) {
  const std::string fileBefore = FileText(path_);
  const Settings recordBefore = record_;
  OptionsValues values = OpenOptions(record_);
  values = DefaultOptions();  // Default pressed; Cancel then saves nothing.
  EXPECT_EQ(FileText(path_), fileBefore);
  EXPECT_EQ(record_, recordBefore);
}

TEST_F(OptionsFile, DefaultThenOkWritesTheDefaultsInOrder) {
  OpenOptions(record_);
  SaveOptions(DefaultOptions(), record_, config_);

  EXPECT_EQ(FileText(path_),
            "[GENERAL]\nAlwaysOnTop:=1\nHostSite:=http://example.test\nAlwaysHint:=1\nMinimizeToTray:=0\n"
            "DisplayServer:=0\nScreenCastToken:=\n"
            "[SPEED]\nPlaySpeed:=4\n"
            "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=0\nBetMax:=1\nStrategy:=0\n"
            "PayTable:=0\nCustomPayTable:=800,50,25,9,6,4,3,2,1\n"
            "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=Trenmor.wav\n");
  Settings reloaded;
  LoadSettings(reloaded, config_);
  EXPECT_EQ(reloaded, Settings{});
}

TEST_F(OptionsFile, OkOnAFreshFileOrdersSectionsAsWritten) {
  std::filesystem::remove(path_);
  SaveOptions(OpenOptions(record_), record_, config_);
  EXPECT_EQ(FileText(path_).substr(0, 8), "[SPEED]\n");
  const std::string text = FileText(path_);
  EXPECT_LT(text.find("[SPEED]"), text.find("[GENERAL]"));
  EXPECT_LT(text.find("[GENERAL]"), text.find("[AUTO-PLAY]"));
  EXPECT_LT(text.find("[AUTO-PLAY]"), text.find("[SOUND]"));
}

TEST_F(OptionsFile, ListsWithoutSelectionAreSavedAsMinusOneAndLoadedBackCorrected) {
  OptionsValues values = OpenOptions(record_);
  values.playTime = kNoSelection;
  values.bet = kNoSelection;
  values.alwaysPlayAgain = 0;
  SaveOptions(values, record_, config_);

  const std::string text = FileText(path_);
  EXPECT_NE(text.find("PlayTime:=-1\n"), std::string::npos);
  EXPECT_NE(text.find("EditValue:=-1\n"), std::string::npos);
  EXPECT_NE(text.find("AlwaysPlayAgain:=0\n"), std::string::npos);

  Settings reloaded;
  LoadSettings(reloaded, config_);
  EXPECT_EQ(reloaded.EditValue, 0);           // "Current"
  EXPECT_TRUE(reloaded.AlwaysPlayAgain);      // -1 counts as a time limit
  EXPECT_EQ(reloaded.PlayTime, kNeverStopIndex);
}

TEST_F(OptionsFile, OkWritesTheControlsNotTheRecord) {
  OptionsValues values = OpenOptions(record_);
  values.alwaysOnTop = 1;
  values.expertHolds = 1;
  values.betMax = false;
  values.bet = 6;
  values.soundFile = "/x y/z.wav";
  const Settings recordBefore = record_;
  SaveOptions(values, record_, config_);

  EXPECT_EQ(record_, recordBefore);
  Settings reloaded;
  LoadSettings(reloaded, config_);
  EXPECT_TRUE(reloaded.AlwaysOnTop);
  EXPECT_EQ(reloaded.Strategy, kExpertStrategy);
  EXPECT_FALSE(reloaded.BetMax);
  EXPECT_EQ(reloaded.EditValue, 6);
  EXPECT_EQ(reloaded.SoundFile, "/x y/z.wav");
  EXPECT_EQ(reloaded.PlaySpeed, 7);
}

TEST_F(OptionsFile, AcceptedOptionsAreSavedOnceAndReloaded) {
  OptionsValues values = OpenOptions(record_);
  values.speed = 2;
  values.alwaysOnTop = 1;
  ASSERT_TRUE(AcceptOptions(values, record_, config_).ok());
  EXPECT_EQ(record_.PlaySpeed, 2);
  EXPECT_TRUE(record_.AlwaysOnTop);
  EXPECT_NE(FileText(path_).find("HostSite:=http://example.test\n"), std::string::npos);
}

TEST_F(OptionsFile, AcceptedOptionsGoToTheUsersFileAndAreReadBackFromIt) {
  // A shared install: loads read the file beside the program, the save goes to the user's.
  const std::string own = dir_.File("user/Trenmor.ini");
  const CConfig shared({path_, own});
  OptionsValues values = OpenOptions(record_);
  values.speed = 3;
  ASSERT_TRUE(AcceptOptions(values, record_, shared).ok());
  EXPECT_EQ(record_.PlaySpeed, 3);
  EXPECT_FALSE(record_.AlwaysOnTop);  // the shared file's value, kept in the user's file
  EXPECT_NE(FileText(own).find("PlaySpeed:=3\n"), std::string::npos);
  EXPECT_NE(FileText(path_).find("PlaySpeed:=7\n"), std::string::npos);
}

TEST_F(OptionsFile, NeitherTheOptionsNorTheScreenSharingTokenLosesTheOthersWrite) {
  std::ofstream(path_, std::ios::binary) << "[GENERAL]\nHostSite:=http://example.test\nDisplayServer:=2\n";
  LoadSettings(record_, config_);
  // The session hands over a token while the dialog is open; OK follows.
  OptionsValues values = OpenOptions(record_);
  ASSERT_TRUE(StoreScreenCastToken(record_, "3f2a-first", config_).ok());
  values.speed = 2;
  values.expertHolds = 1;
  ASSERT_TRUE(AcceptOptions(values, record_, config_).ok());
  EXPECT_EQ(record_.ScreenCastToken, "3f2a-first");
  // The next session's token after the options were saved.
  ASSERT_TRUE(StoreScreenCastToken(record_, "9c1d-second", config_).ok());

  Settings reloaded;
  LoadSettings(reloaded, config_);
  EXPECT_EQ(reloaded.ScreenCastToken, "9c1d-second");
  EXPECT_EQ(reloaded.PlaySpeed, 2);
  EXPECT_EQ(reloaded.Strategy, kExpertStrategy);
  EXPECT_EQ(reloaded.DisplayServer, DisplayServerMode::Wayland);
  EXPECT_EQ(reloaded, record_);
  EXPECT_NE(FileText(path_).find("HostSite:=http://example.test\n"), std::string::npos);
}

TEST_F(OptionsFile, OptionsThatCannotBeSavedStayInForce) {
  std::filesystem::remove(path_);
  std::filesystem::create_directory(path_);  // the file cannot be read or replaced
  OptionsValues values = OpenOptions(record_);
  values.speed = 9;
  values.alwaysHint = 0;
  values.expertHolds = 1;
  const SaveResult result = AcceptOptions(values, record_, config_);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.path, path_);
  EXPECT_EQ(record_.PlaySpeed, 9);
  EXPECT_FALSE(record_.AlwaysHint);
  EXPECT_EQ(record_.Strategy, kExpertStrategy);
}

}  // namespace
}  // namespace karvelo
