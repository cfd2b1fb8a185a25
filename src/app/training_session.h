#pragma once
#include <memory>
#include <string>

#include "app/session_log.h"
#include "app/session_recorder.h"

namespace karvelo {

class Shell;

// The main window's trainer: the session recorder, the log it appends to in
// the session folder, and the report written beside that log.
class TrainingSession {
 public:
  // `folder` empty: no log, and the report goes to the temporary folder.
  TrainingSession(GameReader& game, Clock& clock, ControllerView& view, const Settings& settings,
                  const std::string& folder);

  SessionRecorder& recorder() { return recorder_; }
  // Writes the report of this session and opens it in the browser.
  bool OpenReport(Shell& shell);

 private:
  std::string folder_;
  std::unique_ptr<SessionLog> log_;
  SessionRecorder recorder_;
};

}  // namespace karvelo
