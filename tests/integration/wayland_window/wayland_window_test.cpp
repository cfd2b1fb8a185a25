// Karvelo's own window on a Wayland desktop (tests/support/with-xwayland), seen
// in the monitor's screen-cast stream: as a Wayland client where there is no
// XWayland, as an X11 client where there is, and either way showing its whole
// skin, buttons and status line included.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "platform/resources.h"
#include "platform/x11/x11_desktop.h"
#include "platform/wayland/mutter_remote_session.h"
#include "platform/wayland/wayland_desktop.h"
#include "screen/png_io.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "ui/button_pictures.h"

namespace karvelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Corners of the skin matched in the stream, small enough to miss the text
// the window draws over it.
constexpr int kCorner = 12;

bool Matches(const Bitmap& screen, const Bitmap& skin, int left, int top, int skinX, int skinY) {
  for (int y = 0; y < kCorner; ++y) {
    for (int x = 0; x < kCorner; ++x) {
      if ((screen.at(left + skinX + x, top + skinY + y) & 0xffffff) != (skin.at(skinX + x, skinY + y) & 0xffffff)) {
        return false;
      }
    }
  }
  return true;
}

// Where the skin's top-left corner shows in the stream, if it does.
// Whether an X11 top-level window's title starts with the program's name.
bool X11ListsTheWindow() {
  X11Desktop x11;
  if (!x11.Available()) return false;
  for (const WindowId w : x11.TopLevelWindows()) {
    if (x11.Title(w).starts_with("Karvelo")) return true;
  }
  return false;
}

std::optional<Point> SkinTopLeft(const Bitmap& screen, const Bitmap& skin) {
  for (int top = 0; top + kCorner <= screen.height; ++top) {
    for (int left = 0; left + kCorner <= screen.width; ++left) {
      if (Matches(screen, skin, left, top, 0, 0)) return Point{left, top};
    }
  }
  return std::nullopt;
}

TEST(WaylandWindow, ShowsTheWholeSkin) {
  ASSERT_NE(std::getenv("WAYLAND_DISPLAY"), nullptr) << "run under tests/support/with-xwayland";
  const Bitmap skin = DecodePng(platform::EmbeddedResource(PictureResourceName(kSkinPicture)));
  ASSERT_FALSE(skin.empty());

  // Settings of its own; the X11 reading, so that no share dialog covers the screen.
  test::TempDir dir("karvelo-wayland-window");
  fs::copy_file(KARVELO_APP, dir.path() / "karvelo");
  std::ofstream(dir.path() / "Trenmor.ini")
      << "[GENERAL]\nDisplayServer:=1\nTickerUrl:=https://127.0.0.1:9/tickertext/ticker.txt\n";
  // GTK chooses its backend as the program would on a desktop.
  unsetenv("GDK_BACKEND");
  test::ChildProcess app({(dir.path() / "karvelo").string()}, false, (dir.path() / "karvelo.log").string());
  ASSERT_TRUE(app.started());

  WaylandDesktop desktop{std::make_unique<MutterRemoteSession>()};
  ASSERT_TRUE(desktop.Start()) << desktop.UnavailableReason();
  Bitmap screen;
  std::optional<Point> at;
  const auto until = std::chrono::steady_clock::now() + 15s;
  while (!at && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(200ms);
    const Size size = desktop.ScreenSize();
    if (desktop.CaptureScreen(0, 0, size.width - 1, size.height - 1, screen)) at = SkinTopLeft(screen, skin);
  }
  const fs::path shot = fs::path(KARVELO_ARTEFACTS) / (std::getenv("DISPLAY") ? "xwayland.png" : "wayland.png");
  fs::create_directories(shot.parent_path());
  WritePngFile(shot.string(), screen);
  ASSERT_TRUE(at.has_value()) << "the skin does not show on the screen: " << shot;
  ASSERT_LE(at->x + skin.width, screen.width);
  ASSERT_LE(at->y + skin.height, screen.height);
  EXPECT_TRUE(Matches(screen, skin, at->x, at->y, skin.width - kCorner, 0)) << "cut on the right: " << shot;
  EXPECT_TRUE(Matches(screen, skin, at->x, at->y, 0, skin.height - kCorner)) << "cut at the bottom: " << shot;
  EXPECT_TRUE(Matches(screen, skin, at->x, at->y, skin.width - kCorner, skin.height - kCorner))
      << "cut at the bottom right: " << shot;
  // Kept on top, placed and seen by the X11 reading only as an X11 client.
  if (std::getenv("DISPLAY") != nullptr) EXPECT_TRUE(X11ListsTheWindow()) << "not an X11 client under XWayland";
}

}  // namespace
}  // namespace karvelo
