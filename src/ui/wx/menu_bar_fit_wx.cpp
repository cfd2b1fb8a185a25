#include "ui/wx/menu_bar_fit_wx.h"

#include <gtk/gtk.h>
#include <wx/menu.h>

#include <string>

namespace karvelo {
namespace {

constexpr const char* kMenuBarName = "karvelo-menubar";

int MinimumWidth(GtkWidget* widget) {
  gtk_widget_reset_style(widget);
  int minimum = 0;
  gtk_widget_get_preferred_width(widget, &minimum, nullptr);
  return minimum;
}

}  // namespace

void FitMenuBarToWidth(wxMenuBar& menuBar, int width) {
  GtkWidget* widget = menuBar.GetHandle();
  if (widget == nullptr || MinimumWidth(widget) <= width) return;
  gtk_widget_set_name(widget, kMenuBarName);
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(widget), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  for (const int padding : {4, 2, 0}) {
    const std::string css = std::string("#") + kMenuBarName + " > menuitem { padding-left: " +
                            std::to_string(padding) + "px; padding-right: " + std::to_string(padding) + "px; }";
    gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
    if (MinimumWidth(widget) <= width) break;
  }
  g_object_unref(provider);  // the screen keeps it
}

}  // namespace karvelo
