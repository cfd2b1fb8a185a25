#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake_desktop.h"
#include "platform/fake/manual_clock.h"
#include "screen/window_discovery.h"

namespace karvelo {
namespace {

FakeWindow Browser(int32_t width, int32_t height) {
  FakeWindow w;
  w.className = "Chromium";
  w.title = "Jacks or Better";
  w.rect = {100, 50, 100 + width, 50 + height};
  return w;
}

struct CandidateCase {
  const char* name;
  FakeWindow window;
  CandidateCheck check;
  friend void PrintTo(const CandidateCase& c, std::ostream* os) { *os << c.name; }
};

FakeWindow With(FakeWindow w, void (*change)(FakeWindow&)) {
  change(w);
  return w;
}

class CandidateRules : public testing::TestWithParam<CandidateCase> {};

TEST_P(CandidateRules, DecidesWhetherTheWindowIsExamined) {
  FakeDesktop desktop;
  ManualClock clock;
  WindowDiscovery discovery(desktop, clock);
  const WindowId w = desktop.AddWindow(GetParam().window);
  const bool kept = GetParam().check == CandidateCheck::Candidate;
  EXPECT_EQ(discovery.CollectCandidateWindows(), kept ? std::vector<WindowId>{w} : std::vector<WindowId>{});
  EXPECT_EQ(discovery.CheckCandidate(w), GetParam().check);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CandidateRules,
    testing::Values(
        CandidateCase{"SmallestKeptSize", Browser(451, 401), CandidateCheck::Candidate},
        CandidateCase{"ExactlyWidth450", Browser(450, 401), CandidateCheck::TooSmall},
        CandidateCase{"ExactlyHeight400", Browser(451, 400), CandidateCheck::TooSmall},
        CandidateCase{"Minimised", With(Browser(800, 600), [](FakeWindow& w) { w.minimized = true; }), CandidateCheck::Minimized},
        CandidateCase{"Hidden", With(Browser(800, 600), [](FakeWindow& w) { w.visible = false; }), CandidateCheck::Hidden},
        CandidateCase{"Untitled", With(Browser(800, 600), [](FakeWindow& w) { w.title.clear(); }), CandidateCheck::Untitled},
        CandidateCase{"ClassContainsButton",
                      With(Browser(800, 600), [](FakeWindow& w) { w.className = "MyToolButtonBar"; }),
                      CandidateCheck::SkippedClass},
        CandidateCase{"ClassTestIsCaseSensitive",
                      With(Browser(800, 600), [](FakeWindow& w) { w.className = "mybuttonbar"; }),
                      CandidateCheck::Candidate},
        CandidateCase{"TitleMentionsMicrosoftStore",
                      With(Browser(800, 600), [](FakeWindow& w) { w.title = "Apps - Microsoft Store"; }),
                      CandidateCheck::SkippedTitle},
        CandidateCase{"SpecialWindowType",
                      With(Browser(800, 600), [](FakeWindow& w) { w.special = true; }), CandidateCheck::SpecialWindow},
        // The class name is read into a 100-character buffer: a skipped text
        // beyond it is not seen.
        CandidateCase{"SkippedTextBeyondClassBuffer",
                      With(Browser(800, 600), [](FakeWindow& w) { w.className = std::string(99, 'x') + "Button"; }),
                      CandidateCheck::Candidate}),
    [](const testing::TestParamInfo<CandidateCase>& info) { return std::string(info.param.name); });

TEST(CandidateWindows, EverySkippedClassTextIsSkippedInsideALongerName) {
  for (std::string_view text : SkippedClassTexts()) {
    FakeDesktop desktop;
    ManualClock clock;
    WindowDiscovery discovery(desktop, clock);
    FakeWindow w = Browser(800, 600);
    w.className = "pre" + std::string(text) + "post";
    desktop.AddWindow(w);
    EXPECT_TRUE(discovery.CollectCandidateWindows().empty()) << text;
  }
}

TEST(CandidateWindows, AreListedFrontToBack) {
  FakeDesktop desktop;
  ManualClock clock;
  WindowDiscovery discovery(desktop, clock);
  const WindowId back = desktop.AddWindow(Browser(800, 600));
  desktop.AddWindow(Browser(300, 300));
  const WindowId front = desktop.AddWindow(Browser(900, 700));
  EXPECT_EQ(discovery.CollectCandidateWindows(), (std::vector<WindowId>{front, back}));
  desktop.Raise(back);
  EXPECT_EQ(discovery.CollectCandidateWindows(), (std::vector<WindowId>{back, front}));
}

TEST(FindChildWindowByTitle, FindsTheFirstDescendantIgnoringCase) {
  FakeDesktop desktop;
  ManualClock clock;
  WindowDiscovery discovery(desktop, clock);
  const WindowId top = desktop.AddWindow(Browser(800, 600));
  FakeWindow child;
  child.title = "";
  const WindowId untitled = desktop.AddChild(top, child);
  child.title = "Tab - microsoft EDGE";
  const WindowId grandchild = desktop.AddChild(untitled, child);
  child.title = "Other";
  desktop.AddChild(top, child);  // in front of `untitled`, no match

  EXPECT_EQ(discovery.FindChildWindowByTitle(top, "Microsoft Edge"), grandchild);
  EXPECT_EQ(discovery.FindChildWindowByTitle(top, "Firefox"), 0u);
  EXPECT_EQ(discovery.FindChildWindowByTitle(grandchild, "Edge"), 0u);  // descendants only
}

}  // namespace
}  // namespace karvelo
