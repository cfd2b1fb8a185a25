#pragma once
#include <memory>
#include <string>

namespace karvelo {

class Clock;
class DecisionEngine;
class Desktop;
class Downloader;
class DisplayPictures;
class GameReader;
class Random;
class Sound;
class StatusBarTicker;
struct Settings;

// What the main window works with, whichever toolkit draws it; everything
// outlives the window.
struct MainWindowParts {
  Desktop& desktop;
  Clock& clock;
  Random& random;
  GameReader& game;
  DecisionEngine& engine;
  Settings& settings;
  Sound* sound = nullptr;  // none: no start-up sound
  // The screen reader's control snapshots and card picture, when it keeps them.
  const DisplayPictures* pictures = nullptr;
  // The news ticker and where its feed comes from; no ticker without one.
  StatusBarTicker* ticker = nullptr;
  std::string tickerFeedUrl{};
  std::shared_ptr<Downloader> tickerDownloader{};
  // Where the session log and report go (SessionFolder()); empty: no log.
  std::string sessionFolder{};
};

}  // namespace karvelo
