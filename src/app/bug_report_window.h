#pragma once
#include <filesystem>
#include <string>

namespace karvelo {

// The support library's report window, whichever toolkit draws it: its title
// and window class are those the play controller's watch pauses for.
inline constexpr const char* kBugReportTitle = "Send Bug Report";
inline constexpr const char* kBugReportWindowClass = "libBRDlg";
// The Help menu asks for the report from here.
inline constexpr const char* kHelpMenuReportSource = "hlpmenu";
inline constexpr const char* kSaveBugReportTitle = "Save bug report";
inline constexpr const char* kBugReportFileName = "karvelo-report.txt";

// The words above the report.
std::string BugReportIntro(const std::string& supportAddress);
// Writes the report to the file as it is; false when it cannot.
bool SaveBugReport(const std::filesystem::path& file, const std::string& report);
// The line under the report after a save to `shownPath`.
std::string BugReportSaveOutcome(bool saved, const std::string& shownPath);

}  // namespace karvelo
