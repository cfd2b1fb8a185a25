#pragma once
#include <string>

#include "ui/win32/dialog_template_win32.h"

namespace karvelo {

// A modal dialog made from an in-memory template: Run shows it and returns
// how it closed; messages go to the virtual handlers below. OK and Cancel
// (Escape) close it unless a handler takes them.
class ModalDialog {
 public:
  explicit ModalDialog(DialogTemplate dialogTemplate) : template_(std::move(dialogTemplate)) {}
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;
  virtual ~ModalDialog() = default;

  // Shows the dialog centred on `owner` (on the screen without one; the owner
  // is disabled meanwhile) and returns when it closes: IDOK, IDCANCEL, or -1
  // when it could not be made.
  INT_PTR Run(HWND owner);

  // Null unless the dialog is on screen.
  HWND handle() const { return hwnd_; }

  // Closes it as the button `result` would (IDOK, IDCANCEL).
  void End(INT_PTR result);

 protected:
  virtual void OnInitDialog() {}
  // A control's command; true when handled.
  virtual bool OnCommand(int id, int notification);
  // Any other message; true when handled, with the message's result in `result`.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
  std::string ItemText(int id) const;
  void SetItemText(int id, const std::string& text);
  // A control's rectangle in the dialog's client area.
  RECT ItemRect(int id) const;

 private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void CentreOnOwner();

  DialogTemplate template_;
  HWND hwnd_ = nullptr;
};

}  // namespace karvelo
