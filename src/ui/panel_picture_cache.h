#pragma once
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace karvelo {

// Keeps what a window made of the display panel's picture (converted to its
// own format, and stretched) for the last source picture, size and way of
// drawing, so that paints which show the same picture again reuse it: the
// watch repaints the panel twice a second, mostly with an unchanged picture.
template <typename Made>
class PanelPictureCache {
 public:
  // What make() returns for this picture drawn at size (stretched or at its
  // own size); make() runs only when one of them differs from the last call.
  template <typename Make>
  const Made& Get(const Bitmap& source, Size size, bool stretched, Make&& make) {
    if (!Holds(source, size, stretched)) {
      made_.reset();  // nothing stale stays if make() throws
      made_.emplace(std::forward<Make>(make)());
      source_ = source;
      size_ = size;
      stretched_ = stretched;
    }
    return *made_;
  }

  // True when Get would hand back what it made last, without making anything.
  bool Holds(const Bitmap& source, Size size, bool stretched) const {
    return made_ && size == size_ && stretched == stretched_ && SamePicture(source, source_);
  }

 private:
  static bool SamePicture(const Bitmap& a, const Bitmap& b) {
    return a.width == b.width && a.height == b.height && a.depth == b.depth &&
           std::ranges::equal(a.pixels, b.pixels) && std::ranges::equal(a.palette, b.palette);
  }

  Bitmap source_;
  Size size_;
  bool stretched_ = false;
  std::optional<Made> made_;
};

}  // namespace karvelo
