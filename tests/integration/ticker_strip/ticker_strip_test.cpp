// The ticker strip in a real window on the X display: it appears over the
// placeholder, scrolls, and goes away when its only message has run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/panel.h>

#include "integration/ticker_strip/screen_pixels.h"
#include "ticker/status_bar_ticker.h"
#include "ui/wx/ticker_start_wx.h"
#include "ui/wx/ticker_strip_wx.h"
#include "unit/ticker/ticker_test_support.h"

namespace karvelo {
namespace {

constexpr int kPlaceholderId = 1010;
const wxRect kPlaceholder(40, 120, 160, 16);
// Only an upper bound for what should happen within a second or two.
constexpr std::chrono::seconds kPatience(10);

std::vector<uint32_t> ScreenPixels(const wxRect& r) { return test::ScreenPixels(r.x, r.y, r.width, r.height); }

double RedShare(const std::vector<uint32_t>& pixels) {
  if (pixels.empty()) return 0;
  return static_cast<double>(std::count(pixels.begin(), pixels.end(), 0xFF0000u)) / pixels.size();
}

// Runs the event loop until `done` holds or the time is up.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    wxTheApp->Yield(true);
    wxMilliSleep(10);
  }
  return true;
}

class TickerStripOnScreen : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    wxApp::SetInstance(new wxApp);
    static char name[] = "ticker_strip_tests";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
  }
  static void TearDownTestSuite() { wxEntryCleanup(); }

  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "ticker", wxPoint(100, 100), wxSize(320, 240));
    auto* panel = new wxPanel(frame_);
    placeholder_ = new wxWindow(panel, kPlaceholderId, kPlaceholder.GetPosition(), kPlaceholder.GetSize());
    placeholder_->Hide();
    frame_->Show();
    ASSERT_TRUE(RunUntil([&] { return frame_->IsShownOnScreen(); }, kPatience));
  }
  void TearDown() override { frame_->Destroy(); }

  void StartWithMessage(const std::string& duration, const std::string& text) {
    ticker_.Configure(kPlaceholderId, "https://example.test/tickertext/ticker.txt", {"ALL"}, 0xFFFFFF, 0xFF0000);
    const std::string feed = "1/1/2020 0:00\n1/1/2099 0:00\n" + duration + "\nALL\n" + text;
    StartTicker(frame_, ticker_, std::make_shared<test::CannedDownloader>(test::Served(feed)));
  }

  TickerStrip* Strip() const {
    return static_cast<TickerStrip*>(wxWindow::FindWindowByName(TickerStrip::kWindowName, frame_));
  }

  wxFrame* frame_ = nullptr;
  wxWindow* placeholder_ = nullptr;
  StatusBarTicker ticker_;
};

TEST_F(TickerStripOnScreen, AppearsOverThePlaceholderAndScrolls) {
  StartWithMessage("60", "A message far too long for the little strip, so it has to scroll along");
  ASSERT_TRUE(RunUntil([&] { return Strip() && Strip()->IsShownOnScreen(); }, kPatience));
  EXPECT_EQ(Strip()->GetParent(), placeholder_->GetParent());
  EXPECT_EQ(Strip()->GetRect(), kPlaceholder);
  const wxRect onScreen = Strip()->GetScreenRect();

  std::vector<uint32_t> first;
  ASSERT_TRUE(RunUntil([&] { return RedShare(first = ScreenPixels(onScreen)) > 0.5; }, kPatience))
      << "the strip is not red on screen";
  EXPECT_TRUE(RunUntil([&] { return ScreenPixels(onScreen) != first; }, kPatience)) << "the text did not move";
  EXPECT_EQ(ticker_.lastError(), "");
}

TEST_F(TickerStripOnScreen, LeavesForGoodWhenItsOnlyMessageRunsOut) {
  // Duration 1: shown at the start and at the first one-second tick, gone at the second.
  StartWithMessage("1", "Short news");
  ASSERT_TRUE(RunUntil([&] { return Strip() && Strip()->IsShownOnScreen(); }, kPatience));
  const wxRect onScreen = Strip()->GetScreenRect();
  ASSERT_TRUE(RunUntil([&] { return !Strip(); }, kPatience));
  EXPECT_TRUE(RunUntil([&] { return RedShare(ScreenPixels(onScreen)) == 0; }, kPatience));
  EXPECT_EQ(ticker_.lastError(), "");
}

TEST_F(TickerStripOnScreen, MissingPlaceholderLeavesItsFailure) {
  ticker_.Configure(4242, "https://example.test/tickertext/ticker.txt", {"ALL"}, 0xFFFFFF, 0xFF0000);
  const std::string feed = "1/1/2020 0:00\n1/1/2099 0:00\n9\nALL\nnews\n";
  StartTicker(frame_, ticker_, std::make_shared<test::CannedDownloader>(test::Served(feed)));
  ASSERT_TRUE(RunUntil([&] { return !ticker_.lastError().empty(); }, kPatience));
  EXPECT_EQ(ticker_.lastError(), "Wrong resource ID or window handle");
  EXPECT_EQ(Strip(), nullptr);
}

}  // namespace
}  // namespace karvelo
