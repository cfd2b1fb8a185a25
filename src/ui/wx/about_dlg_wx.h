#pragma once
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/icon.h>

#include "app/support_addresses.h"

namespace karvelo {

class Shell;

// The About box: the program's name and notices, and two links drawn in blue
// (the makers' web site and their support address) that show the hand cursor
// and open in the desktop's browser when clicked.
class CAboutDlg : public wxDialog {
 public:
  CAboutDlg(wxWindow* owner, Shell& shell, SupportAddresses addresses, const wxIcon& icon);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  Shell& shell_;
  SupportAddresses addresses_;
  wxFont noticeFont_;
};

}  // namespace karvelo
