#pragma once
#include <memory>

namespace karvelo {

// The application: builds the services the main window works with (the
// Win32 adapters), opens the main window and runs the message loop until it
// closes. Takes no command-line arguments.
class CBaseTemplateApp {
 public:
  CBaseTemplateApp();
  ~CBaseTemplateApp();
  CBaseTemplateApp(const CBaseTemplateApp&) = delete;
  CBaseTemplateApp& operator=(const CBaseTemplateApp&) = delete;

  // Opens the main window and returns the exit code once it has closed.
  int Run();

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

// Handles the window messages that are waiting, without blocking; a quit
// request met on the way stays posted for the main loop.
void HandlePendingMessages();

}  // namespace karvelo
