#pragma once
#include <string>
#include <vector>

#include "app/main_window_parts.h"
#include "platform/program_version.h"

namespace karvelo {

// Steps of the main window's initialisation that need no toolkit; each
// toolkit's window runs them in their place of the fixed order.

// Also the About box's program line, so it shows the version --version prints.
inline constexpr const char* kMainWindowTitle = "Karvelo " KARVELO_VERSION_MAJOR_MINOR " - Zarn version";
// The ticker's tag list, in this order.
extern const std::vector<std::string> kTickerTags;

// Seeds the random generator with the time, then loads the settings file.
void SeedRandomAndLoadSettings(const MainWindowParts& parts);

// The start-up sound, when it is switched on and named: played
// asynchronously from the program's directory; a failure is ignored.
void PlayStartupSound(const MainWindowParts& parts);

// Configures the ticker for the status control ID_TICKER_PLACEHOLDER (white
// on red, the tag list, the feed address). False, leaving it untouched, when
// there is no ticker or Control is held at start-up: then no ticker runs.
bool ConfigureTicker(const MainWindowParts& parts);

// The support library's report dialog (class "libBRDlg", title "Send Bug
// Report") is among the desktop's top-level windows.
bool IsReportDialogOpen(Desktop& desktop);

}  // namespace karvelo
