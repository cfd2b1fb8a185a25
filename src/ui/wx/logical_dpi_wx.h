#pragma once

namespace karvelo {

// The resolution GTK lays text out at, in pixels per inch: the desktop's
// font setting (Xft.dpi, divided by GDK_SCALE, times GDK_DPI_SCALE), not the
// monitor's physical size. 96 when the desktop sets none.
int LogicalDpi();

}  // namespace karvelo
