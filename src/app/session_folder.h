#pragma once
#include <string>

namespace karvelo {

// Where the session log and report live: $XDG_DATA_HOME/karvelo (by default
// ~/.local/share/karvelo), on Windows %APPDATA%\Karvelo. Empty when the
// environment names no such folder.
std::string SessionFolder();

// The rule on its own: the XDG data home when it is an absolute path, else
// `.local/share` in the home folder.
std::string XdgSessionFolder(const char* xdgDataHome, const char* home);

inline constexpr const char* kSessionLogName = "hands.csv";
inline constexpr const char* kSessionReportName = "session-report.html";

}  // namespace karvelo
