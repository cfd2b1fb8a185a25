#include "ui/wx/window_class_wx.h"

#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <string>

namespace karvelo {

void SetWindowClass(wxTopLevelWindow* window, const char* name) {
  GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
  if (widget == nullptr) return;
  gtk_widget_realize(widget);
  GdkWindow* native = gtk_widget_get_window(widget);
  if (native == nullptr || !GDK_IS_X11_WINDOW(native)) return;
  std::string instance = name;
  std::string className = name;
  XClassHint hint{instance.data(), className.data()};
  XSetClassHint(GDK_WINDOW_XDISPLAY(native), GDK_WINDOW_XID(native), &hint);
}

}  // namespace karvelo
