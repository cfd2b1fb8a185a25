#include "app/training_session.h"

#include <filesystem>
#include <system_error>

#include "app/session_folder.h"
#include "app/session_report.h"

namespace karvelo {
namespace {

std::unique_ptr<SessionLog> LogIn(const std::string& folder) {
  if (folder.empty()) return nullptr;
  return std::make_unique<SessionLog>((std::filesystem::path(folder) / kSessionLogName).string());
}

}  // namespace

TrainingSession::TrainingSession(GameReader& game, Clock& clock, ControllerView& view, const Settings& settings,
                                 const std::string& folder)
    : folder_(folder), log_(LogIn(folder)), recorder_(game, clock, view, settings, log_.get()) {}

bool TrainingSession::OpenReport(Shell& shell) {
  std::error_code error;
  const std::filesystem::path folder =
      folder_.empty() ? std::filesystem::temp_directory_path(error) : std::filesystem::path(folder_);
  return OpenSessionReport(recorder_.hands(), (folder / kSessionReportName).string(), shell);
}

}  // namespace karvelo
