#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/desktop.h"
#include "practice/cpp/art.h"
#include "support/child_process.h"

namespace karvelo::test {

// Waits (without asserting anything about time) until `done` holds or a
// generous limit passes; polls every 100 ms.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

// practice/server.py on a free port of 127.0.0.1, appending every finished
// hand the page posts to a log file.
class PracticeServer {
 public:
  explicit PracticeServer(std::filesystem::path logFile);

  bool started() const { return !port_.empty(); }
  // http://127.0.0.1:PORT/index.html?query
  std::string PageUrl(const std::string& query) const;
  const std::filesystem::path& logFile() const { return logFile_; }
  // The hand records logged so far, in order.
  std::vector<nlohmann::json> Records() const;

 private:
  std::filesystem::path logFile_;
  std::unique_ptr<ChildProcess> process_;
  std::string port_;
};

// Which display server the browser is a client of.
enum class BrowserDisplay { X11, Wayland };

// Debian's Chromium showing `url` as an application window with its own
// empty profile, no first-run page and no background networking; an X11
// client even in a Wayland session (XWayland) unless asked to be a native
// Wayland client (which places its window itself).
std::unique_ptr<ChildProcess> StartChromium(const std::string& url, const std::filesystem::path& profileDir,
                                            Point position, Size size,
                                            BrowserDisplay display = BrowserDisplay::X11);

// The top-level window with exactly this title; 0 when there is none.
WindowId WindowTitled(Desktop& desktop, const std::string& title);

// The screen position of the canvas when the screen shows exactly `frame`
// there: found by the frame's own anchor piece, then compared pixel for pixel.
// `mismatches` receives the differing pixels of the best placement.
std::optional<Point> FindFrame(Desktop& desktop, const practice::Art& art, const Bitmap& frame,
                               int* mismatches = nullptr);

}  // namespace karvelo::test
