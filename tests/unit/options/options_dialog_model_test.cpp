// The options dialog's behaviour on controls that only remember what they
// were shown: what each handler reads, shows and enables, and what OK leaves
// in the settings file and the record.
#include "settings/options_dialog_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/fake/recording_sound.h"
#include "settings/paths.h"
#include "settings/pay_table_choice.h"
#include "settings/settings_store.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

// Controls whose values the test sets as a user would; they remember what the
// dialog last showed and enabled.
class FakeControls final : public OptionsControls {
 public:
  OptionsValues Read() const override { return values; }
  void Show(const OptionsValues& shown) override { values = shown; }
  void ShowSpeedCaption(const std::string& text) override { caption = text; }
  void EnableSoundControls(bool enable) override { soundControls = enable; }
  void EnablePlayTimeList(bool enable) override { playTimeList = enable; }
  void EnableCustomPayTable(bool enable) override { customPayTable = enable; }
  void ReportSaveFailure(const std::string& message) override { failures.push_back(message); }

  OptionsValues values;
  std::string caption;
  bool soundControls = true;
  bool playTimeList = false;
  bool customPayTable = true;
  std::vector<std::string> failures;
};

class OptionsDialog : public testing::Test {
 protected:
  OptionsDialogModel Model(const std::string& ini) { return OptionsDialogModel(controls_, record_, CConfig(ini), &sound_); }

  test::TempDir dir_;
  FakeControls controls_;
  Settings record_;
  RecordingSound sound_;
};

TEST_F(OptionsDialog, OpensWithTheRecordsValuesItsSpeedAndItsEnableRules) {
  record_.PlaySpeed = 12;  // out of range: corrected in the record
  record_.PlayTime = 2;
  record_.PlaySoundOnStart2 = false;
  auto model = Model(dir_.File("Trenmor.ini"));
  model.OnOpen();
  EXPECT_EQ(record_.PlaySpeed, 4);
  EXPECT_EQ(controls_.values, OpenOptions(record_));
  EXPECT_EQ(controls_.caption, "Play Speed        4  ");
  EXPECT_FALSE(controls_.soundControls);
  EXPECT_TRUE(controls_.playTimeList);
}

TEST_F(OptionsDialog, EachHandlerReadsTheControlsAppliesItsRuleAndShowsTheResult) {
  auto model = Model(dir_.File("Trenmor.ini"));
  model.OnOpen();

  controls_.values.playSoundOnStart = 1;
  model.OnPlaySoundCheck();
  EXPECT_TRUE(controls_.soundControls);

  controls_.values.alwaysPlayAgain = 0;  // unticked, with "2 hour" chosen
  controls_.values.playTime = 1;
  model.OnAlwaysPlayAgainCheck();
  EXPECT_EQ(controls_.values.playTime, kNeverStopIndex);
  EXPECT_FALSE(controls_.playTimeList);

  controls_.values.playTime = 3;  // a time limit chosen
  model.OnPlayTimeChange();
  EXPECT_EQ(controls_.values.alwaysPlayAgain, 1);

  controls_.values.speed = 9;
  model.OnSpeedMoved();
  EXPECT_EQ(controls_.caption, "Play Speed        9  ");

  controls_.values.soundFile = "ding.wav";  // typed, never saved
  model.OnTestSound();
  EXPECT_EQ(sound_.played, std::vector<std::string>{MakeAbsolutePath(GetModuleDirectory(), "ding.wav")});

  model.OnSoundChosen("/sounds/chime.wav");
  EXPECT_EQ(controls_.values.soundFile, "/sounds/chime.wav");
  EXPECT_EQ(controls_.values.speed, 9) << "the other controls keep what the user set";
}

TEST_F(OptionsDialog, ThePayTableListOpensTheCustomRowOnlyForCustom) {
  record_.PayTable = kCustomPayTable;
  record_.CustomPayTable = "4000,50,25,8,5,4,3,2,1";
  auto model = Model(dir_.File("Trenmor.ini"));
  model.OnOpen();
  EXPECT_EQ(controls_.values.payTable, kCustomPayTable);
  EXPECT_EQ(controls_.values.customPayTable, "4000,50,25,8,5,4,3,2,1");
  EXPECT_TRUE(controls_.customPayTable);

  controls_.values.payTable = 3;  // "8/5 Jacks or Better" chosen
  model.OnPayTableChange();
  EXPECT_FALSE(controls_.customPayTable);
  EXPECT_EQ(controls_.values.customPayTable, "4000,50,25,8,5,4,3,2,1") << "the row is kept for later";

  model.OnDefault();
  EXPECT_EQ(controls_.values.payTable, 0);
  EXPECT_EQ(controls_.values.customPayTable, "800,50,25,9,6,4,3,2,1");
  EXPECT_FALSE(controls_.customPayTable);
}

struct PayTableOk {
  const char* what;
  int payTable;
  const char* customText;
  int32_t savedPayTable;   // what the record holds after OK
  const char* savedCustom;
};

TEST_F(OptionsDialog, OkSavesThePayTableAndCorrectsWhatIsNoTable) {
  const PayTableOk cases[] = {
      {"a named table", 3, "800,50,25,9,6,4,3,2,1", 3, "800,50,25,9,6,4,3,2,1"},
      {"a custom row", kCustomPayTable, " 800, 50,25,8,5,4,3,2,1", kCustomPayTable, "800,50,25,8,5,4,3,2,1"},
      {"a row of eight pays", kCustomPayTable, "800,50,25,8,5,4,3,2", kCustomPayTable, "800,50,25,9,6,4,3,2,1"},
      {"no selection", kNoSelection, "800,50,25,9,6,4,3,2,1", 0, "800,50,25,9,6,4,3,2,1"},
  };
  for (const PayTableOk& c : cases) {
    const std::string ini = dir_.File(std::string(c.what) + ".ini");
    record_ = Settings{};
    auto model = Model(ini);
    model.OnOpen();
    controls_.values.payTable = c.payTable;
    controls_.values.customPayTable = c.customText;
    model.OnOk();
    EXPECT_EQ(record_.PayTable, c.savedPayTable) << c.what;
    EXPECT_EQ(record_.CustomPayTable, c.savedCustom) << c.what;
    EXPECT_NE(test::FileText(ini).find("PayTable:=" + std::to_string(c.payTable) + "\n"), std::string::npos)
        << c.what << ": the file keeps the list's selection, as for the other lists";
  }
}

TEST_F(OptionsDialog, DefaultShowsTheDefaultsAndChangesNothingElse) {
  const std::string ini = dir_.File("Trenmor.ini");
  record_.AlwaysOnTop = false;
  const Settings before = record_;
  auto model = Model(ini);
  model.OnOpen();
  model.OnDefault();
  EXPECT_EQ(controls_.values, DefaultOptions());
  EXPECT_EQ(controls_.caption, "Play Speed        4  ");
  EXPECT_EQ(record_, before);
  EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST_F(OptionsDialog, OkSavesTheControlsValuesAndPutsThemInForce) {
  const std::string ini = dir_.File("Trenmor.ini");
  auto model = Model(ini);
  model.OnOpen();
  controls_.values.alwaysOnTop = 0;
  controls_.values.bet = 6;
  model.OnOk();
  EXPECT_TRUE(controls_.failures.empty());
  EXPECT_NE(test::FileText(ini).find("AlwaysOnTop:=0\n"), std::string::npos);
  EXPECT_NE(test::FileText(ini).find("EditValue:=6\n"), std::string::npos);
  EXPECT_FALSE(record_.AlwaysOnTop);
  EXPECT_EQ(record_.EditValue, 6);
}

TEST_F(OptionsDialog, AFailedSaveIsReportedWithTheFileAndTheValuesStayInForce) {
  std::ofstream(dir_.File("blocked")) << "a file, not a folder";
  const std::string ini = dir_.File("blocked") + "/Trenmor.ini";
  auto model = Model(ini);
  model.OnOpen();
  controls_.values.alwaysOnTop = 0;
  model.OnOk();
  ASSERT_EQ(controls_.failures.size(), 1u);
  EXPECT_NE(controls_.failures[0].find(ini), std::string::npos) << controls_.failures[0];
  EXPECT_FALSE(record_.AlwaysOnTop);
}

}  // namespace
}  // namespace karvelo
