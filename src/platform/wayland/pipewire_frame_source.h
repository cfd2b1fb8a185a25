#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/wayland/frame_keeper.h"

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;
struct spa_pod;

namespace karvelo {

// Reads a screen-cast stream from PipeWire into a FrameKeeper: connects to
// the stream's node, agrees on BGRx or BGRA pixels in shared memory, and
// hands each buffer with pixels to the keeper. Runs on PipeWire's own thread.
class PipeWireFrameSource {
 public:
  explicit PipeWireFrameSource(FrameKeeper& keeper);
  ~PipeWireFrameSource();
  PipeWireFrameSource(const PipeWireFrameSource&) = delete;
  PipeWireFrameSource& operator=(const PipeWireFrameSource&) = delete;

  // `fd`: the remote the session opened (duplicated here), or -1 for the
  // user's default PipeWire daemon. False with the reason when the stream
  // cannot be connected.
  bool Connect(int fd, uint32_t node, std::string& error);

  // The stream is connected and not in error.
  bool Streaming() const;
  // Why the stream stopped or failed; empty while it runs.
  std::string Error() const;

  // PipeWire's callbacks (called on its thread).
  void OnStateChanged(int state, const char* error);
  void OnParamChanged(uint32_t id, const spa_pod* param);
  void OnProcess();

 private:
  void Disconnect();
  void SetError(std::string text);

  FrameKeeper& keeper_;
  pw_thread_loop* loop_ = nullptr;
  pw_context* context_ = nullptr;
  pw_core* core_ = nullptr;
  pw_stream* stream_ = nullptr;
  struct Listener;
  Listener* listener_ = nullptr;
  // The negotiated picture; written and read on PipeWire's thread only.
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::atomic<bool> streaming_{false};
  mutable std::mutex errorMutex_;
  std::string error_;
};

}  // namespace karvelo
