#include "platform/wayland/frame_keeper.h"

#include <algorithm>
#include <cstring>

namespace karvelo {

namespace {
constexpr uint32_t kColourBits = 0x00FFFFFFu;  // the x or alpha byte is dropped
}

bool FrameKeeper::Offer(const uint8_t* data, size_t bytes, int32_t width, int32_t height, int32_t stride,
                        bool corrupted) {
  if (data == nullptr || corrupted || width <= 0 || height <= 0 || stride < width * 4) return false;
  if (bytes < static_cast<size_t>(stride) * static_cast<size_t>(height - 1) + static_cast<size_t>(width) * 4) {
    return false;
  }
  std::lock_guard lock(mutex_);
  if (frame_.width != width || frame_.height != height) frame_ = Bitmap(width, height);
  bool black = true;
  for (int32_t y = 0; y < height; ++y) {
    uint32_t* row = &frame_.at(0, y);
    std::memcpy(row, data + static_cast<size_t>(y) * stride, static_cast<size_t>(width) * 4);
    for (int32_t x = 0; x < width; ++x) {
      row[x] &= kColourBits;
      black = black && row[x] == 0;
    }
  }
  black_ = black;
  ++frames_;
  return true;
}

bool FrameKeeper::Copy(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) const {
  std::lock_guard lock(mutex_);
  if (frames_ == 0 || right < left || bottom < top) return false;
  out = Bitmap(right - left + 1, bottom - top + 1);
  const int32_t x0 = std::max(left, 0), x1 = std::min(right, frame_.width - 1);
  if (x1 < x0) return true;
  for (int32_t y = std::max(top, 0); y <= std::min(bottom, frame_.height - 1); ++y) {
    std::memcpy(&out.at(x0 - left, y - top), frame_.pixels.data() + static_cast<size_t>(y) * frame_.width + x0,
                static_cast<size_t>(x1 - x0 + 1) * 4);
  }
  return true;
}

bool FrameKeeper::HasFrame() const {
  std::lock_guard lock(mutex_);
  return frames_ > 0;
}

Size FrameKeeper::FrameSize() const {
  std::lock_guard lock(mutex_);
  return {frame_.width, frame_.height};
}

bool FrameKeeper::FrameBlack() const {
  std::lock_guard lock(mutex_);
  return frames_ > 0 && black_;
}

uint64_t FrameKeeper::Frames() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

}  // namespace karvelo
