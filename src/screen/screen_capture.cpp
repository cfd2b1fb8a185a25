#include "screen/screen_capture.h"

#include "screen/bitmap_limits.h"
#include "screen/bitmap_region.h"
#include "screen/pixel_search.h"
#include "screen/template_resource.h"

namespace karvelo {

bool ScreenCapture::CaptureScreenRegion(const Rect& rect, Bitmap& out) {
  const int64_t width = rect.width();
  const int64_t height = rect.height();
  if (!BitmapSizeAllowed(width, height)) {
    out = {};
    return false;
  }
  const bool copied = desktop_.CaptureScreen(rect.left, rect.top, rect.right, rect.bottom, out);
  if (copied && out.width == width && out.height == height &&
      out.pixels.size() == static_cast<size_t>(width * height)) {
    return true;
  }
  out = Bitmap(static_cast<int32_t>(width), static_cast<int32_t>(height));
  return false;
}

Bitmap ScreenCapture::CaptureRegion(WindowId window, const Rect& rect) {
  if (window == desktop_.DesktopWindow()) {
    Bitmap out;
    CaptureScreenRegion(rect, out);
    return out;
  }
  return CopyBitmapRegion(windowCapture_, rect);
}

void ScreenCapture::CaptureWindow(WindowId window) {
  windowCapture_ = {};
  WindowRect frame;
  if (!desktop_.GetWindowRect(window, frame)) return;
  CaptureScreenRegion({frame.left, frame.top, frame.right - 1, frame.bottom - 1}, windowCapture_);
}

namespace {

// FindTemplate in a region copied out of `rect`; the point in the rectangle's coordinates.
bool FindTemplateInCopy(const Bitmap& region, const Bitmap& templ, const Rect& rect, Point& out) {
  Point found;
  if (!FindTemplate(region, templ, found)) return false;
  out = {found.x + rect.left, found.y + rect.top};
  return true;
}

}  // namespace

bool ScreenCapture::FindTemplateInRegion(WindowId window, const Bitmap& templ, const Rect& rect, Point& out) {
  return FindTemplateInCopy(CaptureRegion(window, rect), templ, rect, out);
}

bool ScreenCapture::FindResourceTemplate(WindowId window, int resourceId, const Rect& rect, Point& out) {
  return FindFirstResourceTemplate(window, std::span(&resourceId, 1), rect, out);
}

bool ScreenCapture::FindFirstResourceTemplate(WindowId window, std::span<const int> resourceIds, const Rect& rect,
                                              Point& out) {
  const Bitmap region = CaptureRegion(window, rect);
  for (int resourceId : resourceIds) {
    if (FindTemplateInCopy(region, LoadTemplate(resourceId), rect, out)) return true;
  }
  return false;
}

int ScreenCapture::CountColorInRegion(WindowId window, const Rect& rect, uint32_t color, int tolerance) {
  return CountColorPixels(CaptureRegion(window, rect), color, tolerance);
}

}  // namespace karvelo
