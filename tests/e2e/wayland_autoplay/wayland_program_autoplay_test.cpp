// The real program on a native Wayland desktop (tests/support/with-xwayland
// --no-x11 --no-portal): Chromium shows the practice table as a Wayland
// client, karvelo runs with DisplayServer:=2 and, with no desktop portal on
// the session bus, reads and clicks through mutter's own services. The test
// presses karvelo's AutoPlay button as a user would, through a remote-desktop
// session of its own, and the table's hand log proves every hold.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "app/control_ids.h"
#include "platform/resources.h"
#include "platform/wayland/portal_remote_session.h"
#include "practice/cpp/table.h"
#include "pane_reader_wx.h"
#include "scene.h"
#include "screen/pixel_search.h"
#include "screen/png_io.h"
#include "settings/ini_text.h"
#include "support/child_process.h"
#include "support/practice_page.h"
#include "support/wayland_practice_table.h"
#include "ui/button_pictures.h"
#include "ui/main_window_layout.h"

namespace karvelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::WaitUntil;

constexpr size_t kHandsWanted = 10;
constexpr uint32_t kSeed = 52117;
// Corner pieces of the skin, small enough to miss the texts drawn over it.
constexpr int kCorner = 12;
// What karvelo's status line may say while it starts and reads.
const std::vector<std::string> kStatusTexts{"",
                                            "Starting screen sharing",
                                            "The screen share has not started",
                                            "Game Not Found",
                                            "Searching for game area",
                                            "Monitoring game...",
                                            "Thinking...",
                                            "Playing..."};

Bitmap Crop(const Bitmap& from, int left, int top, int width, int height) {
  Bitmap piece(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) piece.at(x, y) = from.at(left + x, top + y);
  }
  return piece;
}

Bitmap Picture(int number) { return DecodePng(platform::EmbeddedResource(PictureResourceName(number))); }

// The top-left corner of the skin on the screen, when both its top-left and
// its bottom-right corners show where the whole skin would be.
std::optional<Point> SkinOnScreen(const Bitmap& screen, const Bitmap& skin) {
  Point topLeft, bottomRight;
  if (!FindTemplate(screen, Crop(skin, 0, 0, kCorner, kCorner), topLeft)) return std::nullopt;
  const Bitmap lastCorner = Crop(skin, skin.width - kCorner, skin.height - kCorner, kCorner, kCorner);
  if (!FindTemplate(screen, lastCorner, bottomRight)) return std::nullopt;
  const Point at{topLeft.x - kCorner / 2, topLeft.y - kCorner / 2};
  if (bottomRight.x - kCorner / 2 != at.x + skin.width - kCorner) return std::nullopt;
  if (bottomRight.y - kCorner / 2 != at.y + skin.height - kCorner) return std::nullopt;
  return at;
}

class WaylandProgramAutoPlay : public test::WaylandPracticeTable {
 protected:
  WaylandProgramAutoPlay() : WaylandPracticeTable(kSeed, KARVELO_E2E_ARTEFACTS, "wayland-program-e2e") {}

  void SetUp() override {
    WaylandPracticeTable::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The portal's share dialog cannot be accepted here: karvelo must take mutter's service.
    ASSERT_FALSE(PortalRemoteSession::Offered()) << "a desktop portal is offered (run with --no-portal)";
  }

  // The real program from a folder of its own, with its settings beside it.
  void StartKarvelo() {
    const fs::path folder = workDir / "karvelo";
    fs::create_directories(folder);
    fs::copy_file(KARVELO_EXE, folder / "karvelo");
    std::ofstream(folder / "Trenmor.ini")
        << IniAssign(e2e::SceneIni(1, true, 0, false), "GENERAL", "DisplayServer", "2");
    // GTK chooses its backend as it would on the user's desktop.
    unsetenv("GDK_BACKEND");
    karvelo = std::make_unique<test::ChildProcess>(std::vector<std::string>{(folder / "karvelo").string()}, false,
                                                   logFile().string());
    ASSERT_TRUE(karvelo->started());
  }

  fs::path logFile() const { return workDir / "karvelo.log"; }

  std::string KarveloLog() const {
    std::ifstream in(logFile());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  void Click(Point at) {
    desktop.MoveMouse(at);
    std::this_thread::sleep_for(150ms);
    desktop.Button(MouseButton::Left, true);
    std::this_thread::sleep_for(60ms);
    desktop.Button(MouseButton::Left, false);
  }

  // karvelo's status line as the screen shows it.
  std::string Status(Point skin, Size client) {
    Bitmap screen;
    if (!Capture(screen)) return "";
    if (!panes) panes = std::make_unique<e2e::PaneReader>(client);
    return panes->ReadChoice(Crop(screen, skin.x, skin.y, client.width, client.height), 0, kStatusTexts);
  }

  // The button's picture shows, whole, at its place in the skin.
  bool ShowsButton(Point skin, int id, int picture) {
    Bitmap screen;
    if (!Capture(screen)) return false;
    const WindowRect place = FixedButtonRect(id);
    const Bitmap pictureBitmap = Picture(picture);
    Point centre;
    return FindTemplate(Crop(screen, skin.x + place.left, skin.y + place.top, place.right - place.left,
                             place.bottom - place.top),
                        pictureBitmap, centre);
  }

  std::unique_ptr<test::ChildProcess> karvelo;
  std::unique_ptr<e2e::PaneReader> panes;
};

TEST_F(WaylandProgramAutoPlay, PlaysTenHandsWithTheAdvisedHoldsWhenItsButtonIsClicked) {
  const practice::Table first(*art, "a", kSeed);
  ASSERT_TRUE(WaitUntil([&] { return test::FindFrame(desktop, *art, first.Render()).has_value(); }, 60s))
      << "the screen does not show the practice table: " << SaveScreen("no-table.png");

  ASSERT_NO_FATAL_FAILURE(StartKarvelo());
  const Bitmap skin = Picture(kSkinPicture);
  ASSERT_FALSE(skin.empty());
  std::optional<Point> skinAt;
  ASSERT_TRUE(WaitUntil(
      [&] {
        Bitmap screen;
        return Capture(screen) && (skinAt = SkinOnScreen(screen, skin)).has_value();
      },
      30s))
      << "karvelo's window does not show: " << SaveScreen("no-karvelo.png") << "\n" << KarveloLog();
  ASSERT_TRUE(ShowsButton(*skinAt, ID_AUTOPLAY, kAutoPlayOffPictures.normal)) << SaveScreen("no-button.png");
  // The table stays in sight beside karvelo's window.
  ASSERT_TRUE(test::FindFrame(desktop, *art, first.Render()).has_value())
      << "karvelo's window covers the table: " << SaveScreen("covered.png");

  // Its screen share started (which puts the pointer in the monitor's
  // middle) and the table found, AutoPlay is pressed as a user presses it;
  // the pointer then leaves the button so that it shows its plain picture.
  const Size client{skin.width, skin.height};
  ASSERT_TRUE(WaitUntil([&] { return Status(*skinAt, client) == "Monitoring game..."; }, 30s))
      << "karvelo does not watch the table: \"" << Status(*skinAt, client) << "\" " << SaveScreen("not-watching.png")
      << "\n" << KarveloLog();
  const WindowRect button = FixedButtonRect(ID_AUTOPLAY);
  Click({skinAt->x + (button.left + button.right) / 2, skinAt->y + (button.top + button.bottom) / 2});
  desktop.MoveMouse({skinAt->x + skin.width / 2, skinAt->y + skin.height - 4});
  ASSERT_TRUE(WaitUntil([&] { return ShowsButton(*skinAt, ID_AUTOPLAY, kAutoPlayOnPictures.normal); }, 10s))
      << "AutoPlay did not switch on: " << SaveScreen("not-on.png") << "\n" << KarveloLog();

  const bool played = WaitUntil([&] { return Hands().size() >= kHandsWanted; }, 90s);
  const std::string shot = SaveScreen(played ? "wayland-program.png" : "not-played.png");
  ASSERT_TRUE(played) << Hands().size() << " hands played, status \"" << Status(*skinAt, client) << "\": " << shot
                      << "\n" << KarveloLog();

  ExpectAdvisedHoldsAtMaxBet(KARVELO_ADVISE_EXE, Hands());
}

}  // namespace
}  // namespace karvelo
