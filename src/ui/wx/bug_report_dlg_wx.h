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
  static constexpr const char* kTitle = "Send Bug Report";
  static constexpr const char* kWindowClass = "libBRDlg";

  CBugReportDlg(wxWindow* owner, std::string report, std::string supportAddress);

  // Writes the report to the file; false when it cannot.
  bool SaveTo(const std::string& path) const;

 private:
  void OnSave();

  std::string report_;
  wxStaticText* outcome_;
};

}  // namespace karvelo
