#include "scene.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "practice/cpp/table.h"
#include "screen/png_io.h"

namespace karvelo::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr Point kCanvasInPage{20, 20};
constexpr int kGap = 20;  // between the table's window and the assistant's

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
  const std::string query = "seed=" + std::to_string(options_.seed) + "&x=" + std::to_string(kCanvasInPage.x) +
                            "&y=" + std::to_string(kCanvasInPage.y);
  chromium_ = test::StartChromium(server_->PageUrl(query), options_.workDir / "profile", options_.tablePosition,
                                  options_.tableSize);
  const practice::Table table(*art_, "a", options_.seed);
  if (!test::WaitUntil([&] { return (tableWindow_ = test::WindowTitled(desktop_, table.Title())) != 0; }, 60s)) {
    return error = "no browser window titled \"" + table.Title() + "\"", false;
  }
  std::optional<Point> origin;
  if (!test::WaitUntil([&] { return (origin = test::FindFrame(desktop_, *art_, table.Render())).has_value(); },
                       30s)) {
    return error = "the browser does not show the practice table's first frame", false;
  }
  tableOrigin_ = *origin;
  return StartAssistant(error);
}

bool Scene::StartAssistant(std::string& error) {
  const fs::path folder = options_.workDir / "karvelo";
  fs::create_directories(folder);
  const fs::path exe = folder / "karvelo";
  std::error_code failed;
  fs::copy_file(options_.karveloExe, exe, fs::copy_options::overwrite_existing, failed);
  if (failed) return error = "cannot copy " + options_.karveloExe + ": " + failed.message(), false;
  std::ofstream(folder / "Trenmor.ini") << options_.ini;
  karvelo_ = std::make_unique<test::ChildProcess>(std::vector<std::string>{exe.string()}, false,
                                                  (options_.workDir / "karvelo.log").string());
  WindowId window = 0;
  if (!test::WaitUntil([&] { return (window = test::WindowTitled(desktop_, AssistantWindow::kTitle)) != 0; }, 60s)) {
    return error = std::string("no assistant window titled \"") + AssistantWindow::kTitle + "\"", false;
  }
  WindowRect table;
  desktop_.GetWindowRect(tableWindow_, table);
  MoveWindow(window, {table.right + kGap, table.top});
  assistant_ = std::make_unique<AssistantWindow>(desktop_, window);
  test::WaitUntil([&] { return assistant_->ClientOrigin().x > table.right; }, 5s);
  return true;
}

std::optional<std::vector<LoggedHand>> Scene::Hands() { return ParseHands(server_->Records()); }

int Scene::TitleHands() {
  const std::string title = desktop_.Title(tableWindow_);
  int hands = -1, tokens = 0;
  return std::sscanf(title.c_str(), "Practice Table - hand %d - tokens %d", &hands, &tokens) == 2 ? hands : -1;
}

bool Scene::WaitForLoggedHands(std::vector<LoggedHand>& hands) {
  return test::WaitUntil(
      [&] {
        const auto logged = Hands();
        if (logged) hands = *logged;
        return logged && static_cast<int>(hands.size()) == TitleHands();
      },
      10s);
}

void Scene::CloseBrowser() { chromium_.reset(); }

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
