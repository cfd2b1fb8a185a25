#include "ui/win32/modal_dialog_win32.h"

#include <algorithm>

#include "platform/win32/win32_text.h"

namespace karvelo {

INT_PTR ModalDialog::Run(HWND owner) {
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), template_.get(), owner, &ModalDialog::DialogProc,
                                 reinterpret_cast<LPARAM>(this));
}

void ModalDialog::End(INT_PTR result) {
  if (hwnd_ != nullptr) EndDialog(hwnd_, result);
}

bool ModalDialog::OnCommand(int id, int) {
  if (id != IDOK && id != IDCANCEL) return false;
  End(id);
  return true;
}

bool ModalDialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) { return false; }

std::string ModalDialog::ItemText(int id) const {
  const HWND item = Item(id);
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
  return win32::Utf8FromWide(text);
}

void ModalDialog::SetItemText(int id, const std::string& text) { SetDlgItemTextW(hwnd_, id, win32::WideFromUtf8(text).c_str()); }

RECT ModalDialog::ItemRect(int id) const {
  RECT r{};
  GetWindowRect(Item(id), &r);
  MapWindowPoints(HWND_DESKTOP, hwnd_, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void ModalDialog::CentreOnOwner() {
  RECT area{};
  const HWND owner = GetWindow(hwnd_, GW_OWNER);
  if (owner == nullptr || !IsWindowVisible(owner) || IsIconic(owner)) {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  } else {
    GetWindowRect(owner, &area);
  }
  RECT own{};
  GetWindowRect(hwnd_, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  RECT screen{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  // Centred, but kept on the screen.
  const int x = std::max<int>(screen.left, std::min<int>((area.left + area.right - width) / 2, screen.right - width));
  const int y = std::max<int>(screen.top, std::min<int>((area.top + area.bottom - height) / 2, screen.bottom - height));
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK ModalDialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<ModalDialog*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    self->hwnd_ = hwnd;
    self->CentreOnOwner();
    self->OnInitDialog();
    return TRUE;  // the focus to the first control
  }
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  if (self == nullptr) return FALSE;
  if (message == WM_COMMAND) return self->OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
  if (message == WM_NCDESTROY) {
    self->hwnd_ = nullptr;
    return FALSE;
  }
  INT_PTR result = 0;
  if (!self->OnMessage(message, wParam, lParam, result)) return FALSE;
  SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace karvelo
