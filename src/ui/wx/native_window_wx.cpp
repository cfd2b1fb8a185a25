#include "ui/wx/native_window_wx.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace karvelo {

WindowId NativeWindowId(wxWindow* window) {
  GtkWidget* widget = window ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
  if (widget == nullptr) return 0;
  gtk_widget_realize(widget);
  GdkWindow* native = gtk_widget_get_window(widget);
  if (native == nullptr || !GDK_IS_X11_WINDOW(native)) return 0;
  return gdk_x11_window_get_xid(native);
}

}  // namespace karvelo
