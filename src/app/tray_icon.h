#pragma once

namespace karvelo {

// The notification-area icon as the main window sees it: added when the
// window hides to the tray, removed when it comes back or closes. Each
// toolkit's tray code implements it.
class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  virtual void Add() = 0;
  // Safe to call when the icon is not shown.
  virtual void Remove() = 0;
};

}  // namespace karvelo
