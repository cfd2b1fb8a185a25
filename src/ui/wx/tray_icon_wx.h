#pragma once
#include <functional>
#include <memory>

#include <wx/icon.h>
#include <wx/taskbar.h>

#include "ui/wx/base_template_dlg_wx.h"
#include "app/double_click.h"

namespace karvelo {

// The notification-area icon (tip "Karvelo"): a double click on it and the
// commands of its pop-up menu go to the handlers given. A right click opens
// the menu with its bottom-right corner at the pointer.
class CTrayIcon final : public wxTaskBarIcon, public TrayIcon {
 public:
  static constexpr const char* kTip = "Karvelo";

  CTrayIcon(const wxIcon& icon, std::function<void()> onDoubleClick, std::function<void(int command)> onCommand);

  // A notification area is there to take the icon.
  static bool HostAvailable() { return wxTaskBarIcon::IsAvailable(); }

  void Add() override;
  void Remove() override;

 protected:
  wxMenu* CreatePopupMenu() override;

 private:
  void OnLeftDown(wxTaskBarIconEvent& event);
  void OnMenuClick(wxTaskBarIconEvent& event);

  // The menu on screen; GTK shows it after the click has been handled.
  std::unique_ptr<wxMenu> menu_;
  wxIcon icon_;
  std::function<void()> onDoubleClick_;
  std::function<void(int)> onCommand_;
  DoubleClickDetector clicks_;
};

}  // namespace karvelo
