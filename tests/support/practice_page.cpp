#include "support/practice_page.h"

#include <thread>

#include "screen/pixel_search.h"
#include "support/hand_log.h"
#include "support/match_tolerance_scope.h"

namespace karvelo::test {

namespace fs = std::filesystem;

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

PracticeServer::PracticeServer(fs::path logFile) : logFile_(std::move(logFile)) {
  process_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"python3", KARVELO_SOURCE_DIR "/practice/server.py", "0", logFile_.string()}, true);
  const std::string line = process_->ReadLine();
  if (line.rfind("port ", 0) == 0) port_ = line.substr(5);
}

std::string PracticeServer::PageUrl(const std::string& query) const {
  return "http://127.0.0.1:" + port_ + "/index.html" + (query.empty() ? "" : "?" + query);
}

std::vector<nlohmann::json> PracticeServer::Records() const { return e2e::ReadHandLogRecords(logFile_); }

std::unique_ptr<ChildProcess> StartChromium(const std::string& url, const fs::path& profileDir, Point position,
                                            Size size, BrowserDisplay display) {
  return std::make_unique<ChildProcess>(
      std::vector<std::string>{"/usr/bin/chromium", "--no-sandbox", "--test-type", "--disable-gpu", "--no-first-run",
                               display == BrowserDisplay::X11 ? "--ozone-platform=x11" : "--ozone-platform=wayland",
                               "--disable-background-networking", "--disable-component-update", "--disable-sync",
                               "--user-data-dir=" + profileDir.string(), "--app=" + url,
                               "--window-position=" + std::to_string(position.x) + "," + std::to_string(position.y),
                               "--window-size=" + std::to_string(size.width) + "," + std::to_string(size.height)},
      false);
}

WindowId WindowTitled(Desktop& desktop, const std::string& title) {
  for (WindowId w : desktop.TopLevelWindows()) {
    if (desktop.Title(w) == title) return w;
  }
  return 0;
}

std::optional<Point> FindFrame(Desktop& desktop, const practice::Art& art, const Bitmap& frame, int* mismatches) {
  const Size screenSize = desktop.ScreenSize();
  Bitmap screen;
  if (!desktop.CaptureScreen(0, 0, screenSize.width - 1, screenSize.height - 1, screen)) return std::nullopt;
  const Point anchor = art.layout.anchor;
  Bitmap piece(15, 31);
  for (int32_t y = 0; y < piece.height; ++y) {
    for (int32_t x = 0; x < piece.width; ++x) piece.at(x, y) = frame.at(anchor.x - 7 + x, anchor.y - 15 + y);
  }
  Point centre;
  bool found = false;
  {
    MatchToleranceScope exact(0);
    found = FindTemplate(screen, piece, centre);
  }
  if (!found) return std::nullopt;
  const Point origin{centre.x - anchor.x, centre.y - anchor.y};
  int different = 0;
  for (int32_t y = 0; y < frame.height; ++y) {
    for (int32_t x = 0; x < frame.width; ++x) {
      const int32_t sx = origin.x + x, sy = origin.y + y;
      const bool inside = sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height;
      if (!inside || screen.at(sx, sy) != frame.at(x, y)) ++different;
    }
  }
  if (mismatches) *mismatches = different;
  return different == 0 ? std::optional<Point>(origin) : std::nullopt;
}

}  // namespace karvelo::test
