#include "app/help_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/resources.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

#ifndef _WIN32
struct DirectoryCase {
  const char* xdgCacheHome;
  const char* home;
  const char* expected;
};

class HelpDirectory : public testing::TestWithParam<DirectoryCase> {};

TEST_P(HelpDirectory, FollowsTheCacheConvention) {
  EXPECT_EQ(XdgHelpPageDirectory(GetParam().xdgCacheHome, GetParam().home), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, HelpDirectory,
                         testing::Values(DirectoryCase{"/c", "/h", "/c/karvelo/help"},
                                         DirectoryCase{nullptr, "/h", "/h/.cache/karvelo/help"},
                                         DirectoryCase{"", "/h", "/h/.cache/karvelo/help"},
                                         DirectoryCase{"relative", "/h", "/h/.cache/karvelo/help"},
                                         DirectoryCase{nullptr, nullptr, ""},
                                         DirectoryCase{nullptr, "relative", ""}));
#endif

// Where each system keeps a user's cached files, and the page's place there.
#ifdef _WIN32
constexpr const char* kCacheVariable = "LOCALAPPDATA";
constexpr const char* kPageInCache = "Karvelo/help/index.html";
#else
constexpr const char* kCacheVariable = "XDG_CACHE_HOME";
constexpr const char* kPageInCache = "karvelo/help/index.html";
#endif

TEST(WriteHelpPage, WritesTheShippedPage) {
  test::TempDir dir;
  std::string path;
  {
    const test::ScopedEnvironment cache(kCacheVariable, dir.File(""));
    path = WriteHelpPage();
  }

  ASSERT_EQ(std::filesystem::path(path), std::filesystem::path(dir.File(kPageInCache)));
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, platform::EmbeddedResource("help/index.html"));
  EXPECT_NE(text.find("<title>Karvelo - Instructions</title>"), std::string::npos);
}

TEST(HelpPage, SaysPlayHintPlaysOneStep) {
  // The button starts auto-play for a single click (the controller's one-step mode).
  const std::string page(platform::EmbeddedResource("help/index.html"));
  const auto row = page.find("<tr><th>Play Hint</th>");
  ASSERT_NE(row, std::string::npos);
  const std::string text = page.substr(row, page.find("</tr>", row) - row);
  EXPECT_NE(text.find("one step"), std::string::npos) << text;
  EXPECT_EQ(text.find("current hand"), std::string::npos) << text;
}

}  // namespace
}  // namespace karvelo
