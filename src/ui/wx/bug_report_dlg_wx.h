#pragma once
#include <string>

#include <wx/dialog.h>

class wxStaticText;

namespace karvelo {

// The support library's report window: shows the report and saves it to a
// file the user chooses. Its title and X11 class are those the play
// controller's watch looks for ("Send Bug Report", "libBRDlg"), so the game
// is not read while it is open.
class CBugReportDlg : public wxDialog {
 public:
  CBugReportDlg(wxWindow* owner, std::string report, std::string supportAddress);

 private:
  void OnSave();

  std::string report_;
  wxStaticText* outcome_;
};

}  // namespace karvelo
