// The Win32 ticker strip in a real window under Wine: it appears over the
// placeholder, red with the text in white, scrolls, and goes away when its
// only message has run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ticker/status_bar_ticker.h"
#include "ui/win32/ticker_start_win32.h"
#include "ui/win32/ticker_strip_win32.h"
#include "unit/ticker/ticker_test_support.h"
#include "window_test_support_win32.h"

namespace karvelo {
namespace {

using std::chrono::milliseconds;
using namespace test;

constexpr int kPlaceholderId = 1010;
constexpr WindowRect kPlaceholder{40, 120, 40 + 160, 120 + 16};
// Only an upper bound for what should happen within a second or two.
constexpr milliseconds kPatience(10000);

int CountColour(const Bitmap& shot, uint32_t colour) {
  return static_cast<int>(std::count_if(shot.pixels.begin(), shot.pixels.end(),
                                        [&](uint32_t c) { return (c & 0xFFFFFF) == colour; }));
}

// The pixels without their alpha byte.
std::vector<uint32_t> Colours(const Bitmap& picture) {
  std::vector<uint32_t> colours(picture.pixels.size());
  std::transform(picture.pixels.begin(), picture.pixels.end(), colours.begin(),
                 [](uint32_t c) { return c & 0xFFFFFF; });
  return colours;
}

// White text on red in a bitmap of the strip's size and kind, laid out as the
// strip lays out its text.
Bitmap DrawnAsTheStrip(HWND strip, HFONT font, const std::wstring& text) {
  const Size size = ClientSizeOf(strip);
  const HDC window = GetDC(strip);
  const HDC memory = CreateCompatibleDC(window);
  const HBITMAP bitmap = CreateCompatibleBitmap(window, size.width, size.height);
  const HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
  RECT area{0, 0, size.width, size.height};
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(memory, &area, red);
  DeleteObject(red);
  const HGDIOBJ previousFont = SelectObject(memory, font);
  SetTextColor(memory, RGB(255, 255, 255));
  SetBkMode(memory, TRANSPARENT);
  DrawTextW(memory, text.data(), static_cast<int>(text.size()), &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(memory, previousFont);
  SelectObject(memory, previousBitmap);
  Bitmap drawn(size.width, size.height);
  BITMAPINFO info{};
  info.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = size.width, .biHeight = -size.height,
                    .biPlanes = 1, .biBitCount = 32, .biCompression = BI_RGB};
  GetDIBits(memory, bitmap, 0, size.height, drawn.pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(strip, window);
  return drawn;
}

class TickerStripWin32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // Topmost, so that nothing else on the display covers the strip.
    parent_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"ticker", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 320, 240, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
    placeholder_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, kPlaceholder.left, kPlaceholder.top,
                                   kPlaceholder.width(), kPlaceholder.height(), parent_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPlaceholderId)),
                                   GetModuleHandleW(nullptr), nullptr);
    Pump(milliseconds(200));
  }
  void TearDown() override {
    DestroyWindow(parent_);
    Pump(milliseconds(100));
  }

  void StartWithMessage(const std::string& duration, const std::string& text) {
    ticker_.Configure(kPlaceholderId, "https://example.test/tickertext/ticker.txt", {"ALL"}, 0xFFFFFF, 0xFF0000);
    const std::string feed = FeedRecord("1/1/2020 0:00", "1/1/2099 0:00", duration, "ALL", text);
    StartTicker(parent_, ticker_, std::make_shared<CannedDownloader>(Served(feed)));
  }

  HWND Strip() const { return FindWindowExW(parent_, nullptr, TickerStrip::kClassName, nullptr); }
  bool StripShown() const { return Strip() != nullptr && IsWindowVisible(Strip()); }

  HWND parent_ = nullptr;
  HWND placeholder_ = nullptr;
  Win32Desktop desktop_;
  StatusBarTicker ticker_;
};

TEST_F(TickerStripWin32Test, AppearsOverThePlaceholderAndScrolls) {
  StartWithMessage("60", "A message far too long for the little strip, so it has to scroll along");
  ASSERT_TRUE(PumpUntil([&] { return StripShown(); }, kPatience));
  EXPECT_EQ(GetParent(Strip()), parent_);
  EXPECT_EQ(ChildRect(Strip()), kPlaceholder);

  Bitmap first;
  ASSERT_TRUE(PumpUntil([&] { return CountColour(first = CaptureClient(desktop_, Strip()), 0xFF0000) >
                                     kPlaceholder.width() * kPlaceholder.height() / 2; },
                        kPatience))
      << "the strip is not red on screen";
  EXPECT_GT(CountColour(first, 0xFFFFFF), 20) << "no white text";
  EXPECT_TRUE(PumpUntil([&] { return CaptureClient(desktop_, Strip()).pixels != first.pixels; }, kPatience))
      << "the text did not move";
  EXPECT_EQ(ticker_.lastError(), "");
}

TEST_F(TickerStripWin32Test, ReadsEachFeedByteAsItsLatin1CharacterAsTheLinuxStripDoes) {
  // Short enough to stand still. Bytes above 127 are neither UTF-8 (the
  // programs' code page) nor, from 0x80 to 0x9F, Windows-1252 characters.
  const std::string text = "Caf\xE9 \x93" "cr\xE8me\x94 \xA3" "5";
  StartWithMessage("60", text);
  ASSERT_TRUE(PumpUntil([&] { return StripShown(); }, kPatience));
  const auto font = reinterpret_cast<HFONT>(SendMessageW(Strip(), WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);

  // The same characters drawn with the wide functions, as the strip's paint
  // draws: off screen, in a bitmap like its window's.
  std::wstring latin1;
  for (const char c : text) latin1 += static_cast<wchar_t>(static_cast<unsigned char>(c));
  const Bitmap expected = DrawnAsTheStrip(Strip(), font, latin1);
  ASSERT_GT(CountColour(expected, 0xFFFFFF), 20) << "the reference shows no text";

  Bitmap shown;
  EXPECT_TRUE(PumpUntil([&] { return Colours(shown = CaptureClient(desktop_, Strip())) == Colours(expected); },
                        kPatience))
      << CountColour(shown, 0xFFFFFF) << " white pixels on the strip, " << CountColour(expected, 0xFFFFFF)
      << " in the reference";
}

TEST_F(TickerStripWin32Test, LeavesForGoodWhenItsOnlyMessageRunsOut) {
  // Duration 1: shown at the start and at the first one-second tick, gone at the second.
  StartWithMessage("1", "Short news");
  ASSERT_TRUE(PumpUntil([&] { return StripShown(); }, kPatience));
  ASSERT_TRUE(PumpUntil([&] { return Strip() == nullptr; }, kPatience));
  EXPECT_EQ(ticker_.lastError(), "");
}

TEST_F(TickerStripWin32Test, MissingPlaceholderLeavesItsFailure) {
  ticker_.Configure(4242, "https://example.test/tickertext/ticker.txt", {"ALL"}, 0xFFFFFF, 0xFF0000);
  const std::string feed = FeedRecord("1/1/2020 0:00", "1/1/2099 0:00", "9", "ALL", "news");
  StartTicker(parent_, ticker_, std::make_shared<CannedDownloader>(Served(feed)));
  ASSERT_TRUE(PumpUntil([&] { return !ticker_.lastError().empty(); }, kPatience));
  EXPECT_EQ(ticker_.lastError(), "Wrong resource ID or window handle");
  EXPECT_EQ(Strip(), nullptr);
}

}  // namespace
}  // namespace karvelo
