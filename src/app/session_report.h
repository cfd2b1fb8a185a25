#pragma once
#include <string>
#include <vector>

#include "app/played_hand.h"

namespace karvelo {

class Shell;

// The session report: an HTML page with the totals and an inline SVG chart of
// the token count over the hands and the cumulative cost of the mistakes made
// by hand. Self-contained: no scripts, no outside files.
std::string SessionReportPage(const std::vector<SessionHand>& hands);

// Writes the page to `path` and opens it with the desktop's browser through
// the shell. False when the file could not be written or opened.
bool OpenSessionReport(const std::vector<SessionHand>& hands, const std::string& path, Shell& shell);

}  // namespace karvelo
