#pragma once
#include <cstdint>
#include <span>

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/geometry.h"
#include "screen/rect.h"

namespace karvelo {

// Screen capture and the region searches built on it. Holds `windowCapture`,
// the one capture of the game window per cycle that every later read of the
// cycle copies its regions from or searches in place: the whole window, or only the part of it
// where the game is once that is known. Rectangles are inclusive (see Rect);
// for a window they are in window coordinates (pixel (0, 0) is the top-left
// corner of the window rectangle, frame included).
class ScreenCapture {
 public:
  explicit ScreenCapture(Desktop& desktop) : desktop_(desktop) {}
  virtual ~ScreenCapture() = default;

  // What is on screen in the rectangle. `out` always receives a bitmap of the
  // rectangle's size (black when the copy failed); returns whether the copy
  // succeeded. An empty or oversized rectangle gives an empty bitmap and false.
  bool CaptureScreenRegion(const Rect& rect, Bitmap& out);

  // The rectangle from the screen for the desktop window
  // (Desktop::DesktopWindow), else copied out of the window capture (parts
  // outside it are black).
  Bitmap CaptureRegion(WindowId window, const Rect& rect);

  // Replaces the window capture with the window's whole rectangle, frame
  // included, read from the screen. Empty when the window has no rectangle.
  void CaptureWindow(WindowId window);
  // The same for the part of the window inside `part` (window coordinates):
  // only that is read from the screen, and CaptureRegion sees black around it.
  void CaptureWindow(WindowId window, const Rect& part);
  // The pixels captured last and where their top-left pixel lies in the window.
  const Bitmap& windowCapture() const { return windowCapture_; }
  Point windowCaptureOrigin() const { return captureOrigin_; }

  // FindTemplate in the captured region, as CaptureRegion would give it but
  // searched in the window capture itself; the point is in window coordinates.
  bool FindTemplateInRegion(WindowId window, const Bitmap& templ, const Rect& rect, Point& out);
  // The same with the template resource `resourceId` (LoadTemplate).
  bool FindResourceTemplate(WindowId window, int resourceId, const Rect& rect, Point& out);
  // FindResourceTemplate with each resource in turn, the first match winning;
  // the desktop window's rectangle is read from the screen once for all of them.
  bool FindFirstResourceTemplate(WindowId window, std::span<const int> resourceIds, const Rect& rect, Point& out);
  // CountColorPixels of the captured region.
  int CountColorInRegion(WindowId window, const Rect& rect, uint32_t color, int tolerance);

 private:
  // The rectangle (window coordinates) in the window capture's coordinates.
  Rect InCapture(const Rect& rect) const;
  // The pixels a search of the window's rectangle reads and where the
  // rectangle lies in them: the window capture, or for the desktop window the
  // screen's rectangle read into `screenCopy`.
  const Bitmap& SearchedPixels(WindowId window, const Rect& rect, Bitmap& screenCopy, Rect& inSource);

  Desktop& desktop_;
  Bitmap windowCapture_;
  Point captureOrigin_{};
};

}  // namespace karvelo
