#include "platform/wayland/stream_mapping.h"

#include <cmath>

namespace karvelo {

StreamPoint StreamMapping::PixelToStream(Point pixel) const {
  if (!valid()) return {};
  return {(pixel.x + 0.5) * area_.width() / frame_.width, (pixel.y + 0.5) * area_.height() / frame_.height};
}

Point StreamMapping::StreamToPixel(StreamPoint at) const {
  if (!valid()) return {};
  return {static_cast<int32_t>(std::floor(at.x * frame_.width / area_.width())),
          static_cast<int32_t>(std::floor(at.y * frame_.height / area_.height()))};
}

StreamPoint StreamMapping::PixelToDesktop(Point pixel) const {
  const StreamPoint inStream = PixelToStream(pixel);
  return {area_.left + inStream.x, area_.top + inStream.y};
}

bool StreamMapping::DesktopToPixel(StreamPoint desktop, Point& pixel) const {
  if (!valid() || desktop.x < area_.left || desktop.y < area_.top || desktop.x >= area_.right ||
      desktop.y >= area_.bottom) {
    return false;
  }
  pixel = StreamToPixel({desktop.x - area_.left, desktop.y - area_.top});
  return true;
}

}  // namespace karvelo
