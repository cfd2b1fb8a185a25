#pragma once
#include <functional>
#include <memory>
#include <span>

#include "app/bug_report.h"
#include "app/command_services.h"
#include "app/engine_decisions.h"
#include "app/game_screen_reader.h"
#include "app/main_window_parts.h"
#include "app/session_folder.h"
#include "engine/engine.h"
#include "platform/posix/process_random.h"
#include "screen/game_screen.h"
#include "screen/input_automation.h"
#include "screen/window_class_rules.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "ticker/status_bar_ticker.h"
#include "ticker/ticker_feed_address.h"

namespace karvelo {

// Everything the main window and its menus borrow, alive for the whole run,
// on one system's adapters (desktop, clock, sound, shell, downloader). The
// same wiring for every edition; only the adapters differ.
template <class DesktopT, class ClockT, class SoundT, class ShellT, class DownloaderT>
struct AssistantServices {
  // betweenClicks runs between two synthesized clicks, so the window goes on
  // handling its events; browsers: the browser rules of this system's
  // desktop, whose page zoom is reset; clickTail, when given, sends each
  // click's release and the cursor's return from the event loop (see
  // InputAutomation).
  AssistantServices(std::function<void()> betweenClicks, std::span<const BrowserRule> browsers,
                    std::unique_ptr<OneShotTimer> clickTail = nullptr)
      : screen(desktop, clock, browsers),
        clickTail(std::move(clickTail)),
        input(desktop, clock, random, std::move(betweenClicks), this->clickTail.get()) {}

  // What the main window works with.
  MainWindowParts WindowParts() {
    return {.desktop = desktop,
            .clock = clock,
            .random = random,
            .game = reader,
            .engine = decisions,
            .settings = settings,
            .sound = &sound,
            .pictures = &reader,
            .ticker = &ticker,
            .tickerFeedUrl = TickerFeedUrl(CConfig()),
            .tickerDownloader = std::make_shared<DownloaderT>(),
            .sessionFolder = SessionFolder()};
  }

  // What the menus need beyond the main window.
  CommandServices Commands() {
    return {.shell = shell, .sound = &sound, .reading = [this] { return CurrentReading(screen, desktop); }};
  }

  DesktopT desktop;
  ClockT clock;
  ProcessRandom random;
  Engine engine{clock, random, settings};
  EngineDecisions decisions{engine};
  GameScreen screen;
  std::unique_ptr<OneShotTimer> clickTail;
  InputAutomation input;
  GameScreenReader reader{screen, input, desktop};
  StatusBarTicker ticker;
  SoundT sound;
  ShellT shell;
};

}  // namespace karvelo
