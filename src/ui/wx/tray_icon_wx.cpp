#include "ui/wx/tray_icon_wx.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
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
  // Instead of the toolkit's menu, which GTK places at the icon.
  Bind(wxEVT_TASKBAR_CLICK, &CTrayIcon::OnMenuClick, this);
}

void CTrayIcon::OnMenuClick(wxTaskBarIconEvent&) {
  menu_.reset(CreatePopupMenu());
  // A command may remove the icon, which must not happen inside its own event.
  menu_->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
    CallAfter([this, id = CommandOfMenuItem(event.GetId())] { onCommand_(id); });
  });
  // The menu belongs to no window: its other events end here.
  for (const auto type : {wxEVT_MENU_OPEN, wxEVT_MENU_CLOSE, wxEVT_MENU_HIGHLIGHT}) {
    menu_->Bind(type, [](wxMenuEvent&) {});
  }
  // While a modal dialog holds the input, a menu gets clicks only as that
  // dialog's own: Exit must reach an open dialog.
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog != nullptr && dialog->IsModal()) {
      dialog->PopupMenu(menu_.get(), dialog->ScreenToClient(wxGetMousePosition()));
      return;
    }
  }
  GdkDisplay* display = gdk_display_get_default();
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  GdkScreen* screen = nullptr;
  GdkRectangle at{0, 0, 1, 1};
  gdk_device_get_position(pointer, &screen, &at.x, &at.y);
  GtkWidget* menu = menu_->m_menu;
  // Flipped or slid where the screen ends, as menus are.
  g_object_set(menu, "anchor-hints", GDK_ANCHOR_FLIP | GDK_ANCHOR_SLIDE, nullptr);
  GdkEvent* trigger = gtk_get_current_event();
  gtk_menu_popup_at_rect(GTK_MENU(menu), gdk_screen_get_root_window(screen), &at, GDK_GRAVITY_NORTH_WEST,
                         GDK_GRAVITY_SOUTH_EAST, trigger);
  if (trigger != nullptr) gdk_event_free(trigger);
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
