#include "screen/screen_capture.h"

#include <algorithm>
#include <limits>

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
  return CopyBitmapRegion(windowCapture_, InCapture(rect));
}

Rect ScreenCapture::InCapture(const Rect& rect) const {
  const Point o = captureOrigin_;
  return {rect.left - o.x, rect.top - o.y, rect.right - o.x, rect.bottom - o.y};
}

void ScreenCapture::CaptureWindow(WindowId window) {
  CaptureWindow(window, {0, 0, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()});
}

void ScreenCapture::CaptureWindow(WindowId window, const Rect& part) {
  captureOrigin_ = {};
  WindowRect frame;
  if (!desktop_.GetWindowRect(window, frame)) {
    windowCapture_ = {};
    return;
  }
  const Rect inside{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, frame.width() - 1),
                    std::min(part.bottom, frame.height() - 1)};
  if (inside.width() <= 0 || inside.height() <= 0) {
    windowCapture_ = {};
    return;
  }
  captureOrigin_ = {inside.left, inside.top};
  CaptureScreenRegion({frame.left + inside.left, frame.top + inside.top, frame.left + inside.right,
                       frame.top + inside.bottom},
                      windowCapture_);
}

namespace {

// FindTemplateWithin the part `inSource` of `source`; the point in the
// coordinates of `rect`, which that part shows.
bool FindTemplateShowing(const Bitmap& source, const Rect& inSource, const Bitmap& templ, const Rect& rect,
                         Point& out) {
  Point found;
  if (!FindTemplateWithin(source, inSource, templ, found)) return false;
  out = {found.x + rect.left, found.y + rect.top};
  return true;
}

}  // namespace

const Bitmap& ScreenCapture::SearchedPixels(WindowId window, const Rect& rect, Bitmap& screenCopy, Rect& inSource) {
  if (window != desktop_.DesktopWindow()) {
    inSource = InCapture(rect);
    return windowCapture_;
  }
  CaptureScreenRegion(rect, screenCopy);
  inSource = {0, 0, screenCopy.width - 1, screenCopy.height - 1};
  return screenCopy;
}

bool ScreenCapture::FindTemplateInRegion(WindowId window, const Bitmap& templ, const Rect& rect, Point& out) {
  Bitmap screenCopy;
  Rect inSource;
  const Bitmap& source = SearchedPixels(window, rect, screenCopy, inSource);
  return FindTemplateShowing(source, inSource, templ, rect, out);
}

bool ScreenCapture::FindResourceTemplate(WindowId window, int resourceId, const Rect& rect, Point& out) {
  return FindFirstResourceTemplate(window, std::span(&resourceId, 1), rect, out);
}

bool ScreenCapture::FindFirstResourceTemplate(WindowId window, std::span<const int> resourceIds, const Rect& rect,
                                              Point& out) {
  Bitmap screenCopy;
  Rect inSource;
  const Bitmap& source = SearchedPixels(window, rect, screenCopy, inSource);
  for (int resourceId : resourceIds) {
    if (FindTemplateShowing(source, inSource, LoadTemplate(resourceId), rect, out)) return true;
  }
  return false;
}

int ScreenCapture::CountColorInRegion(WindowId window, const Rect& rect, uint32_t color, int tolerance) {
  return CountColorPixels(CaptureRegion(window, rect), color, tolerance);
}

}  // namespace karvelo
