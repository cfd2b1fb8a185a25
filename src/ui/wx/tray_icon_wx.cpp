#include "ui/wx/tray_icon_wx.h"

#include <wx/settings.h>
#include <wx/time.h>

#include "ui/wx/main_menus_wx.h"

namespace karvelo {
namespace {

constexpr int kFallbackDoubleClickMs = 400;

uint32_t DoubleClickInterval() {
  const int ms = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
  return static_cast<uint32_t>(ms > 0 ? ms : kFallbackDoubleClickMs);
}

}  // namespace

CTrayIcon::CTrayIcon(const wxIcon& icon, std::function<void()> onDoubleClick,
                     std::function<void(int)> onCommand)
    : icon_(icon),
      onDoubleClick_(std::move(onDoubleClick)),
      onCommand_(std::move(onCommand)),
      clicks_(DoubleClickInterval()) {
  // GTK reports every press of the left button on its own; double clicks are
  // found here.
  Bind(wxEVT_TASKBAR_LEFT_DOWN, &CTrayIcon::OnLeftDown, this);
  // Both may remove the icon, which must not happen inside its own event.
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) { CallAfter([this, id = CommandOfMenuItem(event.GetId())] { onCommand_(id); }); });
}

void CTrayIcon::Add() { SetIcon(icon_, kTip); }

void CTrayIcon::Remove() {
  if (IsIconInstalled()) RemoveIcon();
}

wxMenu* CTrayIcon::CreatePopupMenu() { return CreateTrayMenu(); }

void CTrayIcon::OnLeftDown(wxTaskBarIconEvent&) {
  if (clicks_.Press(static_cast<uint32_t>(wxGetLocalTimeMillis().GetValue()))) CallAfter(onDoubleClick_);
}

}  // namespace karvelo
