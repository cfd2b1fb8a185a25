#include "ui/status_text_fit.h"

#include <gtest/gtest.h>

namespace karvelo {
namespace {

// Seven pixels a character, as a fixed-width font would give.
int SevenEach(const std::string& text) { return static_cast<int>(text.size()) * 7; }

struct FitCase {
  const char* text;
  int width;
  const char* shown;
  bool shortened;
};

class StatusTextFit : public testing::TestWithParam<FitCase> {};

TEST_P(StatusTextFit, ShortensAtAWordAndSaysSo) {
  const FittedText fitted = FitStatusText(GetParam().text, GetParam().width, SevenEach);
  EXPECT_EQ(fitted.shown, GetParam().shown);
  EXPECT_EQ(fitted.shortened, GetParam().shortened);
  EXPECT_LE(SevenEach(fitted.shown), std::max(GetParam().width, 21));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusTextFit,
    testing::Values(FitCase{"Monitoring game...", 143, "Monitoring game...", false},
                    FitCase{"exactly", 49, "exactly", false},
                    FitCase{"Wayland session without an X11 display: the screen cannot be read", 143,
                            "Wayland session...", true},
                    FitCase{"No X11 display (DISPLAY is not set)", 143, "No X11 display...", true},
                    FitCase{"16-bit display: needs 24-bit colour", 143, "16-bit display...", true},
                    FitCase{"Unbreakablewordthatistoolong", 70, "Unbreak...", true},
                    FitCase{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 56, "\xC3\xA9\xC3\xA9...", true},
                    FitCase{"Too long", 14, "...", true}));

}  // namespace
}  // namespace karvelo
