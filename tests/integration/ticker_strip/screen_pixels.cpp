#include "integration/ticker_strip/screen_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace karvelo::test {

std::vector<uint32_t> ScreenPixels(int x, int y, int width, int height) {
  std::vector<uint32_t> pixels;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return pixels;
  if (XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap)) {
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column)
        pixels.push_back(static_cast<uint32_t>(XGetPixel(image, column, row) & 0xFFFFFF));
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return pixels;
}

}  // namespace karvelo::test
