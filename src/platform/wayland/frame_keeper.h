#pragma once
#include <cstdint>
#include <mutex>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace karvelo {

// The last picture a screen-cast stream delivered. The stream sends frames
// only when something changed, and buffers without pixels (cursor or damage
// information only, or marked corrupted): those leave the last frame as it
// is, since the screen did not change. Written by the stream's thread, read by
// the user-interface thread.
class FrameKeeper {
 public:
  // A buffer of the stream: 32-bit pixels in BGRx or BGRA byte order (the
  // platform's 0x00RRGGBB on little-endian machines), `stride` bytes a row.
  // Returns whether it became the last frame: false for a buffer without
  // usable pixels, which changes nothing.
  bool Offer(const uint8_t* data, size_t bytes, int32_t width, int32_t height, int32_t stride, bool corrupted);

  // The rectangle (right and bottom inclusive) of the last frame; parts
  // outside it are black. False before the first frame.
  bool Copy(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) const;

  bool HasFrame() const;
  Size FrameSize() const;
  // Every pixel of the last frame is black: a stream that sends nothing
  // readable (a protected or failed capture), not a picture to read.
  bool FrameBlack() const;
  // Frames stored so far.
  uint64_t Frames() const;

 private:
  mutable std::mutex mutex_;
  Bitmap frame_;
  bool black_ = false;
  uint64_t frames_ = 0;
};

}  // namespace karvelo
