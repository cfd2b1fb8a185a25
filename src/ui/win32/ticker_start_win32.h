#pragma once
#include <memory>

#include "platform/downloader.h"
#include "ticker/status_bar_ticker.h"
#include "ui/win32/win32_window.h"

namespace karvelo {

// Starts the configured ticker for `parent` (the main window), on the UI
// thread: the feed is fetched and parsed on the ticker's own thread while the
// UI goes on; a 20 ms timer waits for it, then the strip (TickerStrip) is laid
// over control ticker.statusControlId() of `parent`. Any failure leaves its
// text in ticker.lastError() and shows nothing. Call once, after
// ticker.Configure; the caller skips both while Control is held at start-up.
void StartTicker(HWND parent, StatusBarTicker& ticker, std::shared_ptr<Downloader> downloader);

}  // namespace karvelo
