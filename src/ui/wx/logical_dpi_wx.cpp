#include "ui/wx/logical_dpi_wx.h"

#include <gtk/gtk.h>

#include <cmath>

namespace karvelo {
namespace {

constexpr int kDefaultDpi = 96;

}  // namespace

int LogicalDpi() {
  GdkScreen* screen = gdk_screen_get_default();
  if (screen == nullptr) return kDefaultDpi;
  gtk_settings_get_for_screen(screen);  // the settings set the screen's resolution
  const double dpi = gdk_screen_get_resolution(screen);
  return dpi > 0 ? static_cast<int>(std::lround(dpi)) : kDefaultDpi;
}

}  // namespace karvelo
