// The opener gets the target as its one argument, with no shell in between.
#include "platform/posix/xdg_shell.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/file_text.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

using test::FileText;

// A stand-in opener that writes each argument it gets on a line of its own.
class RecordingOpener : public testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(opener_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << log_
                           << ".tmp\"\nmv \"" << log_ << ".tmp\" \"" << log_ << "\"\n";
    chmod(opener_.c_str(), 0755);
  }

  std::string WaitForLog() {
    for (int i = 0; i < 500 && !std::filesystem::exists(log_); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return FileText(log_);
  }

  test::TempDir dir_;
  const std::string opener_ = dir_.File("opener");
  const std::string log_ = dir_.File("arguments");
  const std::string marker_ = dir_.File("marker");
};

TEST_F(RecordingOpener, PassesTheTargetAsOneUntouchedArgument) {
  XdgShell shell(opener_);
  const std::string target = "http://127.0.0.1:8765/games/jacks?tab=50&x=1; touch " + marker_ + " $(touch " +
                             marker_ + ") `touch " + marker_ + "` \"quoted\" 'single'";
  ASSERT_TRUE(shell.Open(target));
  EXPECT_EQ(WaitForLog(), target + "\n");
  EXPECT_FALSE(std::filesystem::exists(marker_));
}

TEST_F(RecordingOpener, OpensAFilePath) {
  XdgShell shell(opener_);
  ASSERT_TRUE(shell.Open("/home/me/.cache/karvelo/help/index.html"));
  EXPECT_EQ(WaitForLog(), "/home/me/.cache/karvelo/help/index.html\n");
}

TEST_F(RecordingOpener, RefusesTargetsThatCouldPassForOptions) {
  XdgShell shell(opener_);
  EXPECT_FALSE(shell.Open("--help"));
  EXPECT_FALSE(shell.Open(""));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(log_));
}

TEST(XdgShell, AMissingOpenerOpensNothing) {
  XdgShell shell("/nonexistent/opener");
  EXPECT_FALSE(shell.Open("http://example.test/"));
}

}  // namespace
}  // namespace karvelo
