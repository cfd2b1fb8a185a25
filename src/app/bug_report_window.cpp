#include "app/bug_report_window.h"

#include <fstream>

namespace karvelo {

std::string BugReportIntro(const std::string& supportAddress) {
  return "This report holds the program's version, its settings and what it reads from the screen now.\n"
         "Save it to a file and send it to " + supportAddress + ".";
}

bool SaveBugReport(const std::filesystem::path& file, const std::string& report) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << report;
  out.close();
  return static_cast<bool>(out);
}

std::string BugReportSaveOutcome(bool saved, const std::string& shownPath) {
  return saved ? "Saved to " + shownPath : "The report could not be saved there.";
}

}  // namespace karvelo
