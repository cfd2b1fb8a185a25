#include "app/menu_command_dispatch.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/menu_commands.h"
#include "app/support_addresses.h"
#include "app/support_library.h"
#include "platform/fake/recording_shell.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

// Names the handler's calls in order.
class RecordingHandler final : public MenuCommandHandler {
 public:
  void RunOptions() override { calls += "options;"; }
  void ShowAbout() override { calls += "about;"; }
  void ShowBugReport() override { calls += "bug report;"; }
  void OpenSessionReport() override { calls += "session report;"; }
  void RestoreFromTray() override { calls += "restore;"; }
  void Exit() override { calls += "exit;"; }

  std::string calls;
};

struct DispatchCase {
  int command;
  const char* handlerCalls;  // what the window is asked to do
  const char* opened;        // what the shell is asked to open; "" nothing
};

class MenuCommands : public testing::TestWithParam<DispatchCase> {
 protected:
  void SetUp() override {
    std::ofstream(config_.Path()) << "[GENERAL]\nHostSite:=http://host.test/\nWebsite:=https://site.test\n"
                                     "FeatureRequestUrl:=https://site.test/ideas\n";
  }

  test::TempDir dir_;
  CConfig config_{dir_.File("Trenmor.ini")};
  RecordingShell shell_;
  RecordingHandler handler_;
};

TEST_P(MenuCommands, GoToTheWindowOrTheShell) {
  SupportLibrary support(shell_, config_);
  DispatchMenuCommand(GetParam().command, handler_, support, shell_, config_);
  EXPECT_EQ(handler_.calls, GetParam().handlerCalls);
  const std::string opened = GetParam().opened;
  EXPECT_EQ(shell_.opened, opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{opened});
}

INSTANTIATE_TEST_SUITE_P(
    EveryItem, MenuCommands,
    testing::Values(DispatchCase{ID_PROGRAM_OPTIONS, "options;", ""}, DispatchCase{ID_TRAY_OPTIONS, "options;", ""},
                    DispatchCase{ID_APP_ABOUT, "about;", ""}, DispatchCase{ID_SUBMIT_BUG_REPORT, "bug report;", ""},
                    DispatchCase{ID_SESSION_REPORT, "session report;", ""},
                    DispatchCase{ID_TRAY_RESTORE, "restore;", ""}, DispatchCase{ID_APP_EXIT, "exit;", ""},
                    DispatchCase{ID_REQUEST_FEATURE, "", "https://site.test/ideas"},
                    DispatchCase{ID_WEBSITE, "", "https://site.test"},
                    DispatchCase{ID_ROOM_TOPICS, "", "http://host.test/games/jacks?tab=topics"},
                    DispatchCase{ID_ROOM_50_PLUS, "", "http://host.test/games/jacks?tab=50"},
                    DispatchCase{1003, "", ""}));

}  // namespace
}  // namespace karvelo
