#include "app/base_template_app_wx.h"

#include "app/base_template_dlg_wx.h"
#include "app/unwired_game.h"
#include "platform/posix/curl_downloader.h"
#include "platform/posix/process_random.h"
#include "platform/posix/system_clock.h"
#include "platform/x11/x11_desktop.h"
#include "settings/settings.h"
#include "ticker/status_bar_ticker.h"

namespace karvelo {

namespace {

// The makers' ticker feed.
constexpr const char* kTickerFeedUrl = "https://www.karvelo.net/tickertext/ticker.txt";

}  // namespace

// Everything the main window borrows, alive for the whole run.
struct CBaseTemplateApp::Services {
  X11Desktop desktop;
  SystemClock clock;
  ProcessRandom random;
  UnwiredGame game{desktop};
  StatusBarTicker ticker;
};

CBaseTemplateApp::CBaseTemplateApp() = default;
CBaseTemplateApp::~CBaseTemplateApp() = default;

bool CBaseTemplateApp::OnInit() {
  services_ = std::make_unique<Services>();
  Services& s = *services_;
  MainWindowParts parts{.desktop = s.desktop,
                        .clock = s.clock,
                        .random = s.random,
                        .game = s.game,
                        .engine = s.game,
                        .settings = settings,
                        .ticker = &s.ticker,
                        .tickerFeedUrl = kTickerFeedUrl,
                        .tickerDownloader = std::make_shared<CurlDownloader>()};
  auto* window = new CBaseTemplateDlg(parts);
  SetTopWindow(window);
  window->OnInitDialog();
  window->Show();
  return true;
}

}  // namespace karvelo
