#include "app/main_window_start.h"

#include <cstdint>
#include <ctime>

#include "app/control_ids.h"
#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "settings/config.h"
#include "settings/paths.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "ticker/status_bar_ticker.h"

namespace karvelo {

const std::vector<std::string> kTickerTags{"ALL", "JACKSORBETTERPOKER", "CASINO", "ZARN"};

void SeedRandomAndLoadSettings(const MainWindowParts& parts) {
  parts.random.Seed(static_cast<uint32_t>(std::time(nullptr)));
  LoadSettings(parts.settings, CConfig());
}

void PlayStartupSound(const MainWindowParts& parts) {
  const Settings& s = parts.settings;
  if (parts.sound == nullptr || !s.PlaySoundOnStart2 || s.SoundFile.empty()) return;
#ifdef _WIN32
  parts.sound->PlayAsync(MakeAbsolutePathWindows(GetModuleDirectory(), s.SoundFile));
#else
  parts.sound->PlayAsync(MakeAbsolutePath(GetModuleDirectory(), s.SoundFile));
#endif
}

bool ConfigureTicker(const MainWindowParts& parts) {
  if (parts.ticker == nullptr || parts.desktop.IsControlDown()) return false;
  parts.ticker->Configure(ID_TICKER_PLACEHOLDER, parts.tickerFeedUrl, kTickerTags, Rgb(255, 255, 255),
                          Rgb(255, 0, 0));
  return true;
}

bool IsReportDialogOpen(Desktop& desktop) {
  for (WindowId w : desktop.TopLevelWindows()) {
    if (desktop.ClassName(w) == "libBRDlg" && desktop.Title(w) == "Send Bug Report") return true;
  }
  return false;
}

}  // namespace karvelo
