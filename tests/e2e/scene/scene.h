#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "assistant_window.h"
#include "platform/x11/x11_desktop.h"
#include "practice/cpp/art.h"
#include "support/child_process.h"
#include "support/hand_log.h"
#include "support/practice_page.h"

namespace karvelo::e2e {

struct SceneOptions {
  std::filesystem::path workDir;  // made afresh: hand log, browser profile, the assistant's folder
  std::string karveloExe;         // the built application; a copy runs from workDir with `ini` beside it
  std::string ini;                // the Trenmor.ini it starts with
  uint32_t seed = 1;              // the table's ?seed=
  std::string pay;                // the table's ?pay= ("8-5"); empty: its own 9/6
  Point tablePosition{0, 0};  // the browser window's place and size
  Size tableSize{620, 540};
  Point canvasInPage{20, 20};  // the table's place in the page (?x=&y=)
  int zoomSteps = 0;  // Chromium's zoom steps (+1: 110%, +2: 125%, -1: 90%) set before the assistant starts
};

// The whole scene a user has: the practice table served on 127.0.0.1 and
// shown in Chromium, and the real assistant started beside it, on the X
// display of $DISPLAY. Everything started is ended with the scene.
class Scene {
 public:
  explicit Scene(SceneOptions options);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Starts the three programs and waits until the table shows its first
  // frame and the assistant's window is there; false with the reason.
  bool Start(std::string& error);

  X11Desktop& desktop() { return desktop_; }
  const practice::Art& art() const { return *art_; }
  test::PracticeServer& server() { return *server_; }
  AssistantWindow& assistant() { return *assistant_; }
  test::ChildProcess& assistantProcess() { return *karvelo_; }
  WindowId tableWindow() const { return tableWindow_; }
  // Screen position of the table's canvas.
  Point tableOrigin() const { return tableOrigin_; }
  const std::filesystem::path& workDir() const { return options_.workDir; }

  // The hands in the table's log so far; nothing when a record is malformed.
  std::optional<std::vector<LoggedHand>> Hands();
  // Finished hands as the table's title tells them; -1 when it cannot be read.
  int TitleHands();
  // Waits until every hand the table finished is in the log.
  bool WaitForLoggedHands(std::vector<LoggedHand>& hands);

  bool AssistantRunning() { return karvelo_ && karvelo_->Running(); }
  // Keys pressed in the browser as a user does: its window is activated, then
  // each chord (X keysyms held together) is pressed and released.
  bool PressInBrowser(const std::vector<std::vector<unsigned long>>& chords);
  // Zooms the page by Chromium's steps with Ctrl+= or Ctrl+-.
  bool ZoomBrowser(int steps);
  // The table's canvas shows at its place at 100% zoom (its anchor art, exactly).
  bool ShowsTableAtNormalSize();
  // The table's deal/draw button shows DRAW at its place: a hand is dealt.
  bool ShowsDrawButton();
  // Ends the browser, as a user closing it would.
  void CloseBrowser();
  // Minimises the browser window, as a user would.
  bool MinimiseBrowser();
  // Milliseconds from starting the assistant's process to its window showing.
  double assistantStartMillis() const { return assistantStartMillis_; }
  // A PNG of the screen area that holds the table and the assistant side by side.
  bool SaveScreenshot(const std::filesystem::path& file);

 private:
  bool StartAssistant(std::string& error);

  SceneOptions options_;
  X11Desktop desktop_;
  std::optional<practice::Art> art_;
  std::unique_ptr<test::PracticeServer> server_;
  std::unique_ptr<test::ChildProcess> chromium_;
  std::unique_ptr<test::ChildProcess> karvelo_;
  std::unique_ptr<AssistantWindow> assistant_;
  WindowId tableWindow_ = 0;
  Point tableOrigin_{};
  Bitmap anchorArt_;    // around the anchor at 100%, the same in every phase
  Bitmap drawCaption_;  // the DRAW caption of a dealt hand
  Point anchorArtAt_{}, drawCaptionAt_{};  // their places in the canvas
  double assistantStartMillis_ = 0;
};

// Trenmor.ini text for the usual scene: the given AUTO-PLAY and SPEED values,
// no start-up sound, no ticker feed from the network.
std::string SceneIni(int playSpeed, bool betMax, int editValue, bool alwaysHint);

}  // namespace karvelo::e2e
