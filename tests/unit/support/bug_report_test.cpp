#include "app/bug_report.h"

#include <gtest/gtest.h>

namespace karvelo {
namespace {

TEST(BugReportText, HoldsProgramReadingAndEverySetting) {
  Settings settings;
  settings.PlaySpeed = 9;
  settings.SoundFile = "/s/t.wav";
  settings.Strategy = kExpertStrategy;
  settings.PayTable = 3;
  const BugReport report{.program = "Karvelo 3.1 - Zarn version",
                         .source = "hlpmenu",
                         .settings = settings,
                         .reading = {.gameWindow = "Practice Table (Chromium)",
                                     .anchor = "512,300",
                                     .cards = "Ah* Kd 7c 7s* 2h",
                                     .bet = 5}};

  EXPECT_EQ(BugReportText(report),
            "[REPORT]\nProgram:=Karvelo 3.1 - Zarn version\nSource:=hlpmenu\n"
            "[READING]\nGameWindow:=Practice Table (Chromium)\nAnchor:=512,300\nCards:=Ah* Kd 7c 7s* 2h\nBet:=5\n"
            "[SPEED]\nPlaySpeed:=9\n"
            "[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\nAlwaysOnTop:=1\nDisplayServer:=0\nScreenCastToken:=\n"
            "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=0\nBetMax:=1\nStrategy:=1\n"
            "PayTable:=3\nCustomPayTable:=800,50,25,9,6,4,3,2,1\n"
            "[SOUND]\nPlaySoundOnStart2:=0\nSoundFile:=/s/t.wav\n");
}

TEST(BugReportText, SaysWhetherThereIsAScreenSharingTokenButNeverShowsIt) {
  struct Case {
    const char* token;
    const char* shown;
  };
  for (const Case& c : {Case{"", ""}, Case{"4f1c2a7e-8d3b", kWithheldToken}}) {
    BugReport report;
    report.settings.DisplayServer = DisplayServerMode::Wayland;
    report.settings.ScreenCastToken = c.token;
    const std::string text = BugReportText(report);
    EXPECT_NE(text.find("DisplayServer:=2\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("ScreenCastToken:=") + c.shown + "\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("4f1c"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace karvelo
