#include "app/help_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/resources.h"
#include "unit/settings/temp_dir.h"

namespace karvelo {
namespace {

struct DirectoryCase {
  const char* xdgCacheHome;
  const char* home;
  const char* expected;
};

class HelpDirectory : public testing::TestWithParam<DirectoryCase> {};

TEST_P(HelpDirectory, FollowsTheCacheConvention) {
  EXPECT_EQ(HelpPageDirectory(GetParam().xdgCacheHome, GetParam().home), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, HelpDirectory,
                         testing::Values(DirectoryCase{"/c", "/h", "/c/karvelo/help"},
                                         DirectoryCase{nullptr, "/h", "/h/.cache/karvelo/help"},
                                         DirectoryCase{"", "/h", "/h/.cache/karvelo/help"},
                                         DirectoryCase{"relative", "/h", "/h/.cache/karvelo/help"},
                                         DirectoryCase{nullptr, nullptr, ""},
                                         DirectoryCase{nullptr, "relative", ""}));

TEST(WriteHelpPage, WritesTheShippedPage) {
  test::TempDir dir;
  const char* old = std::getenv("XDG_CACHE_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CACHE_HOME", dir.File("").c_str(), 1);

  const std::string path = WriteHelpPage();
  if (old) setenv("XDG_CACHE_HOME", saved.c_str(), 1); else unsetenv("XDG_CACHE_HOME");

  ASSERT_EQ(path, dir.File("karvelo/help/index.html"));
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, platform::EmbeddedResource("help/index.html"));
  EXPECT_NE(text.find("<title>Karvelo - Instructions</title>"), std::string::npos);
}

}  // namespace
}  // namespace karvelo
