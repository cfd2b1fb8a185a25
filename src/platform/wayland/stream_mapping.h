#pragma once
#include "platform/geometry.h"

namespace karvelo {

// A position in the stream's logical coordinates (pointer units from the
// streamed monitor's top-left corner); fractional on scaled monitors.
struct StreamPoint {
  double x = 0;
  double y = 0;
};

// Maps between the pixels of one monitor's stream and the desktop's logical
// (pointer) coordinates. The monitor lies at `area` on the desktop in logical
// units; its frames are `frame` pixels, larger than the area by the monitor's
// scale (1, 1.25, 2...).
class StreamMapping {
 public:
  StreamMapping() = default;
  StreamMapping(WindowRect area, Size frame) : area_(area), frame_(frame) {}

  const WindowRect& area() const { return area_; }
  const Size& frame() const { return frame_; }
  bool valid() const { return area_.width() > 0 && area_.height() > 0 && frame_.width > 0 && frame_.height > 0; }

  // The centre of a stream pixel, in stream coordinates: the pointer sent
  // there lands on that pixel at any scale.
  StreamPoint PixelToStream(Point pixel) const;
  // The stream pixel under a position in stream coordinates.
  Point StreamToPixel(StreamPoint at) const;
  // The same on the whole desktop (all monitors), in logical coordinates.
  StreamPoint PixelToDesktop(Point pixel) const;
  // The stream pixel under a desktop position; false when the position is on
  // another monitor.
  bool DesktopToPixel(StreamPoint desktop, Point& pixel) const;

 private:
  WindowRect area_;
  Size frame_;
};

}  // namespace karvelo
