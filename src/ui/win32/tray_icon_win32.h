#pragma once
#include <functional>

#include "app/tray_icon.h"
#include "ui/win32/win32_window.h"

#include <shellapi.h>

namespace karvelo {

// The notification-area icon (identifier 1, tip "Karvelo"), owned by the main
// window, which hands it the icon's callback messages (WM_TRAYNOTIFY). A
// double click calls the handler given; a right click (or the context-menu
// key) shows the tray menu with its bottom-right corner at the pointer, and
// the command chosen is posted to the main window as WM_COMMAND.
class CTrayIcon final : public TrayIcon {
 public:
  static constexpr const char* kTip = "Karvelo";
  static constexpr UINT kIconId = 1;

  CTrayIcon(HWND owner, UINT callbackMessage, HICON icon, std::function<void()> onDoubleClick);
  ~CTrayIcon() override;
  CTrayIcon(const CTrayIcon&) = delete;
  CTrayIcon& operator=(const CTrayIcon&) = delete;

  void Add() override;
  void Remove() override;
  bool IsAdded() const { return added_; }

  // A callback message: the icon's identifier and the mouse message. True
  // when it was this icon's.
  bool OnNotify(WPARAM iconId, LPARAM mouseMessage);

 private:
  void ShowMenu();

  NOTIFYICONDATAW data_{};
  std::function<void()> onDoubleClick_;
  bool added_ = false;
};

}  // namespace karvelo
