#pragma once
#include <memory>

#include <wx/app.h>

namespace karvelo {

// The application: builds the services the main window works with, opens the
// main window and ends when it closes. Takes no command-line arguments.
class CBaseTemplateApp : public wxApp {
 public:
  CBaseTemplateApp();
  ~CBaseTemplateApp() override;

  bool OnInit() override;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace karvelo

wxDECLARE_APP(karvelo::CBaseTemplateApp);
