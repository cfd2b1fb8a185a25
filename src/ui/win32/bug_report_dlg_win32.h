#pragma once
#include <string>

#include "ui/win32/modal_dialog_win32.h"

namespace karvelo {

// The support library's report window: shows the report and saves it to a
// file the user chooses. Its title and window class are those the play
// controller's watch looks for ("Send Bug Report", "libBRDlg"), so the game
// is not read while it is open.
class CBugReportDlg final : public ModalDialog {
 public:
  CBugReportDlg(std::string report, std::string supportAddress);

 private:
  void OnInitDialog() override;
  bool OnCommand(int id, int notification) override;
  void OnSave();

  std::string report_;
  std::string supportAddress_;
};

}  // namespace karvelo
