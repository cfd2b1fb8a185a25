#include "ui/win32/tray_icon_win32.h"

#include <cwchar>

#include "platform/win32/win32_text.h"
#include "ui/win32/main_menus_win32.h"

namespace karvelo {

CTrayIcon::CTrayIcon(HWND owner, UINT callbackMessage, HICON icon, std::function<void()> onDoubleClick)
    : onDoubleClick_(std::move(onDoubleClick)) {
  data_.cbSize = sizeof(data_);
  data_.hWnd = owner;
  data_.uID = kIconId;
  data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data_.uCallbackMessage = callbackMessage;
  data_.hIcon = icon;
  std::wcsncpy(data_.szTip, win32::WideFromUtf8(kTip).c_str(), std::size(data_.szTip) - 1);
}

CTrayIcon::~CTrayIcon() { Remove(); }

void CTrayIcon::Add() { added_ = Shell_NotifyIconW(NIM_ADD, &data_) != FALSE; }

void CTrayIcon::Remove() {
  // The delete request goes out even when the icon is not known to be shown.
  Shell_NotifyIconW(NIM_DELETE, &data_);
  added_ = false;
}

bool CTrayIcon::OnNotify(WPARAM iconId, LPARAM mouseMessage) {
  if (iconId != kIconId) return false;
  switch (static_cast<UINT>(mouseMessage)) {
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU: ShowMenu(); break;
    case WM_LBUTTONDBLCLK: onDoubleClick_(); break;
    default: break;
  }
  return true;
}

void CTrayIcon::ShowMenu() {
  POINT at{};
  GetCursorPos(&at);
  // The owner must be in front for the menu to close when the user clicks
  // elsewhere; the empty message afterwards lets it close cleanly.
  SetForegroundWindow(data_.hWnd);
  const HMENU menu = CreateTrayMenu();
  const UINT command = static_cast<UINT>(TrackPopupMenu(
      menu, TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0,
      data_.hWnd, nullptr));
  PostMessageW(data_.hWnd, WM_NULL, 0, 0);
  DestroyMenu(menu);
  // Posted, not run here: Exit destroys the window, and this icon with it.
  if (command != 0) PostMessageW(data_.hWnd, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

}  // namespace karvelo
