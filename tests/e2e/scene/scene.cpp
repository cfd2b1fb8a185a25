#include "scene.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "practice/cpp/table.h"
#include "screen/png_io.h"

namespace karvelo::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kGap = 20;  // between the table's window and the assistant's

Bitmap Crop(const Bitmap& frame, Point at, Size size) {
  Bitmap out(size.width, size.height);
  for (int32_t y = 0; y < size.height; ++y) {
    for (int32_t x = 0; x < size.width; ++x) out.at(x, y) = frame.at(at.x + x, at.y + y);
  }
  return out;
}

// Asks the window manager to move a top-level window (client coordinates).
void MoveWindow(WindowId window, Point to) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return;
  XMoveWindow(display, window, to.x, to.y);
  XSync(display, False);
  XCloseDisplay(display);
}

}  // namespace

std::string SceneIni(int playSpeed, bool betMax, int editValue, bool alwaysHint) {
  return "[SPEED]\nPlaySpeed:=" + std::to_string(playSpeed) +
         "\n[GENERAL]\nAlwaysHint:=" + std::to_string(alwaysHint ? 1 : 0) +
         "\nMinimizeToTray:=0\nAlwaysOnTop:=1\nTickerUrl:=https://127.0.0.1:9/tickertext/ticker.txt\n"
         "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\nEditValue:=" +
         std::to_string(editValue) + "\nBetMax:=" + std::to_string(betMax ? 1 : 0) +
         "\nStrategy:=0\n[SOUND]\nPlaySoundOnStart2:=0\n";
}

Scene::Scene(SceneOptions options) : options_(std::move(options)) {}

Scene::~Scene() {
  assistant_.reset();
  karvelo_.reset();
  chromium_.reset();
  server_.reset();
}

bool Scene::Start(std::string& error) {
  if (!desktop_.Available()) return error = "no X display: " + desktop_.UnavailableReason(), false;
  art_ = practice::LoadArt();
  if (!art_) return error = "the practice table's art cannot be read", false;
  fs::remove_all(options_.workDir);
  fs::create_directories(options_.workDir);

  server_ = std::make_unique<test::PracticeServer>(options_.workDir / "hands.jsonl");
  if (!server_->started()) return error = "practice/server.py did not start", false;
  const std::string query = "seed=" + std::to_string(options_.seed) + "&x=" + std::to_string(options_.canvasInPage.x) +
                            "&y=" + std::to_string(options_.canvasInPage.y) +
                            (options_.pay.empty() ? "" : "&pay=" + options_.pay);
  chromium_ = test::StartChromium(server_->PageUrl(query), options_.workDir / "profile", options_.tablePosition,
                                  options_.tableSize);
  const practice::Pays pays = practice::PayTableOf(options_.pay);
  const practice::Table table(*art_, "a", options_.seed, pays);
  if (!test::WaitUntil([&] { return (tableWindow_ = test::WindowTitled(desktop_, table.Title())) != 0; }, 60s)) {
    return error = "no browser window titled \"" + table.Title() + "\"", false;
  }
  std::optional<Point> origin;
  if (!test::WaitUntil([&] { return (origin = test::FindFrame(desktop_, *art_, table.Render())).has_value(); },
                       30s)) {
    return error = "the browser does not show the practice table's first frame", false;
  }
  tableOrigin_ = *origin;
  const Point a = table.Anchor();
  anchorArtAt_ = {a.x - 7, a.y - 15};
  anchorArt_ = Crop(table.Render(), anchorArtAt_, {15, 31});
  practice::Table dealt(*art_, "a", options_.seed, pays);
  dealt.game().BetMax();
  drawCaptionAt_ = {a.x - 76, a.y + 191};
  drawCaption_ = Crop(dealt.Render(), drawCaptionAt_, {50, 15});
  if (options_.zoomSteps != 0) {
    if (!ZoomBrowser(options_.zoomSteps) || !test::WaitUntil([&] { return !ShowsTableAtNormalSize(); }, 10s)) {
      return error = "the browser did not zoom the page", false;
    }
  }
  return StartAssistant(error);
}

bool Scene::PressInBrowser(const std::vector<std::vector<unsigned long>>& chords) {
  desktop_.SetForeground(tableWindow_);
  if (!test::WaitUntil([&] { return desktop_.Foreground() == tableWindow_; }, 5s)) return false;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  for (const auto& chord : chords) {
    for (unsigned long keysym : chord) XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), True, CurrentTime);
    for (auto key = chord.rbegin(); key != chord.rend(); ++key) {
      XTestFakeKeyEvent(display, XKeysymToKeycode(display, *key), False, CurrentTime);
    }
    XSync(display, False);
    std::this_thread::sleep_for(100ms);  // one zoom step at a time
  }
  XCloseDisplay(display);
  return true;
}

bool Scene::ZoomBrowser(int steps) {
  const std::vector<unsigned long> chord{XK_Control_L, static_cast<unsigned long>(steps > 0 ? XK_equal : XK_minus)};
  return PressInBrowser(std::vector<std::vector<unsigned long>>(static_cast<size_t>(std::abs(steps)), chord));
}

namespace {

// The screen shows `piece` with its top-left pixel at `at`.
bool ScreenShows(X11Desktop& desktop, Point at, const Bitmap& piece) {
  Bitmap shot;
  return desktop.CaptureScreen(at.x, at.y, at.x + piece.width - 1, at.y + piece.height - 1, shot) &&
         shot.pixels == piece.pixels;
}

}  // namespace

bool Scene::ShowsTableAtNormalSize() {
  return ScreenShows(desktop_, {tableOrigin_.x + anchorArtAt_.x, tableOrigin_.y + anchorArtAt_.y}, anchorArt_);
}

bool Scene::ShowsDrawButton() {
  return ScreenShows(desktop_, {tableOrigin_.x + drawCaptionAt_.x, tableOrigin_.y + drawCaptionAt_.y}, drawCaption_);
}

bool Scene::StartAssistant(std::string& error) {
  const fs::path folder = options_.workDir / "karvelo";
  fs::create_directories(folder);
  const fs::path exe = folder / "karvelo";
  std::error_code failed;
  fs::copy_file(options_.karveloExe, exe, fs::copy_options::overwrite_existing, failed);
  if (failed) return error = "cannot copy " + options_.karveloExe + ": " + failed.message(), false;
  std::ofstream(folder / "Trenmor.ini") << options_.ini;
  const auto launched = std::chrono::steady_clock::now();
  karvelo_ = std::make_unique<test::ChildProcess>(std::vector<std::string>{exe.string()}, false,
                                                  (options_.workDir / "karvelo.log").string());
  // Looked for every few milliseconds: the wait is also the start-up figure.
  WindowId window = 0;
  while ((window = test::WindowTitled(desktop_, AssistantWindow::kTitle)) == 0 ||
         !desktop_.IsVisible(window)) {
    if (std::chrono::steady_clock::now() - launched > 60s) {
      return error = std::string("no assistant window titled \"") + AssistantWindow::kTitle + "\"", false;
    }
    std::this_thread::sleep_for(2ms);
  }
  assistantStartMillis_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
  WindowRect table;
  desktop_.GetWindowRect(tableWindow_, table);
  MoveWindow(window, {table.right + kGap, table.top});
  assistant_ = std::make_unique<AssistantWindow>(desktop_, window);
  test::WaitUntil([&] { return assistant_->ClientOrigin().x > table.right; }, 5s);
  return true;
}

std::optional<std::vector<LoggedHand>> Scene::Hands() { return ReadHandLog(server_->logFile()); }

int Scene::TitleHands() {
  const std::string title = desktop_.Title(tableWindow_);
  int hands = -1, tokens = 0;
  return std::sscanf(title.c_str(), "Practice Table - hand %d - tokens %d", &hands, &tokens) == 2 ? hands : -1;
}

// The title counts the hands since the page was last loaded; the log keeps
// every page's hands, each page's numbered from 1.
bool Scene::WaitForLoggedHands(std::vector<LoggedHand>& hands) {
  return test::WaitUntil(
      [&] {
        const auto logged = Hands();
        if (logged) hands = *logged;
        const int title = TitleHands();
        return logged && (title == 0 || (!hands.empty() && hands.back().hand == title));
      },
      10s);
}

void Scene::CloseBrowser() { chromium_.reset(); }

bool Scene::MinimiseBrowser() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const bool sent = XIconifyWindow(display, static_cast<Window>(tableWindow_), DefaultScreen(display)) != 0;
  XSync(display, False);
  XCloseDisplay(display);
  return sent && test::WaitUntil([&] { return desktop_.IsMinimized(tableWindow_); }, 5s);
}

bool Scene::SaveScreenshot(const fs::path& file) {
  WindowRect table{}, assistant{};
  desktop_.GetWindowRect(tableWindow_, table);
  if (assistant_) desktop_.GetWindowRect(assistant_->window(), assistant);
  const Size screen = desktop_.ScreenSize();
  const int left = std::max(0, std::min(table.left, assistant.left));
  const int top = std::max(0, std::min(table.top, assistant.top));
  const int right = std::min(screen.width, std::max(table.right, assistant.right));
  const int bottom = std::min(screen.height, std::max(table.bottom, assistant.bottom));
  Bitmap shot;
  return desktop_.CaptureScreen(left, top, right - 1, bottom - 1, shot) && WritePngFile(file.string(), shot);
}

}  // namespace karvelo::e2e
