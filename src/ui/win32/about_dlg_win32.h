#pragma once
#include "app/support_addresses.h"
#include "ui/win32/modal_dialog_win32.h"

namespace karvelo {

class Shell;

// The About box: the program's name and notices, and two links drawn in blue
// (the makers' web site and their support address) that show the hand cursor
// and open in the desktop's browser when clicked.
class CAboutDlg final : public ModalDialog {
 public:
  CAboutDlg(Shell& shell, SupportAddresses addresses, HICON icon);
  ~CAboutDlg() override;

 private:
  void OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
  void OnPaint();
  // The link under this client point: its address, or empty.
  std::string LinkAt(POINT client) const;

  Shell& shell_;
  SupportAddresses addresses_;
  HICON icon_;
  // The notices' small font, alive as long as the box.
  HFONT noticeFont_ = nullptr;
};

}  // namespace karvelo
