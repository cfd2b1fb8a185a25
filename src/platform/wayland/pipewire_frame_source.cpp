#include "platform/wayland/pipewire_frame_source.h"

#include <fcntl.h>
#include <pipewire/pipewire.h>
#include <spa/debug/types.h>
#include <spa/param/video/format-utils.h>
#include <spa/param/video/type-info.h>
#include <unistd.h>

namespace karvelo {

struct PipeWireFrameSource::Listener {
  spa_hook hook{};
  pw_stream_events events{};
};

namespace {

// Builds the one format we take: raw video, BGRx or BGRA, any size and rate.
const spa_pod* VideoFormat(spa_pod_builder& b) {
  spa_rectangle minSize = SPA_RECTANGLE(1, 1), defSize = SPA_RECTANGLE(1280, 1024),
                maxSize = SPA_RECTANGLE(16384, 16384);
  spa_fraction minRate = SPA_FRACTION(0, 1), defRate = SPA_FRACTION(30, 1), maxRate = SPA_FRACTION(360, 1);
  return static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &b, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat,                                   //
      SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),                             //
      SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),                         //
      SPA_FORMAT_VIDEO_format,
      SPA_POD_CHOICE_ENUM_Id(3, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA),
      SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defSize, &minSize, &maxSize),  //
      SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&defRate, &minRate, &maxRate)));
}

// Shared memory (memfd or plain pointers) that we can read with the CPU; no
// DMA buffers, which need a GPU to read.
const spa_pod* BufferParams(spa_pod_builder& b) {
  return static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &b, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers,  //
      SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
}

void StateChanged(void* data, pw_stream_state, pw_stream_state state, const char* error) {
  static_cast<PipeWireFrameSource*>(data)->OnStateChanged(state, error);
}
void ParamChanged(void* data, uint32_t id, const spa_pod* param) {
  static_cast<PipeWireFrameSource*>(data)->OnParamChanged(id, param);
}
void Process(void* data) { static_cast<PipeWireFrameSource*>(data)->OnProcess(); }

}  // namespace

PipeWireFrameSource::PipeWireFrameSource(FrameKeeper& keeper) : keeper_(keeper) { pw_init(nullptr, nullptr); }

PipeWireFrameSource::~PipeWireFrameSource() { Disconnect(); }

bool PipeWireFrameSource::Connect(int fd, uint32_t node, std::string& error) {
  Disconnect();
  SetError("");
  loop_ = pw_thread_loop_new("karvelo-screen", nullptr);
  if (loop_ == nullptr) return error = "PipeWire could not be started", false;
  context_ = pw_context_new(pw_thread_loop_get_loop(loop_), nullptr, 0);
  if (context_ == nullptr || pw_thread_loop_start(loop_) < 0) {
    Disconnect();
    return error = "PipeWire could not be started", false;
  }
  pw_thread_loop_lock(loop_);
  if (fd >= 0) {
    const int own = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    core_ = own >= 0 ? pw_context_connect_fd(context_, own, nullptr, 0) : nullptr;
  } else {
    core_ = pw_context_connect(context_, nullptr, 0);
  }
  if (core_ == nullptr) {
    pw_thread_loop_unlock(loop_);
    Disconnect();
    return error = "The PipeWire service is not running", false;
  }
  stream_ = pw_stream_new(core_, "karvelo-screen",
                          pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture",
                                            PW_KEY_MEDIA_ROLE, "Screen", nullptr));
  listener_ = new Listener;
  listener_->events.version = PW_VERSION_STREAM_EVENTS;
  listener_->events.state_changed = StateChanged;
  listener_->events.param_changed = ParamChanged;
  listener_->events.process = Process;
  pw_stream_add_listener(stream_, &listener_->hook, &listener_->events, this);

  uint8_t buffer[1024];
  spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
  const spa_pod* params[] = {VideoFormat(b)};
  const int result = pw_stream_connect(
      stream_, PW_DIRECTION_INPUT, node,
      static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
  pw_thread_loop_unlock(loop_);
  if (result < 0) {
    Disconnect();
    return error = "The screen stream could not be connected", false;
  }
  return true;
}

void PipeWireFrameSource::Disconnect() {
  streaming_ = false;
  if (loop_ != nullptr) pw_thread_loop_stop(loop_);
  if (stream_ != nullptr) pw_stream_destroy(stream_);
  if (core_ != nullptr) pw_core_disconnect(core_);
  if (context_ != nullptr) pw_context_destroy(context_);
  if (loop_ != nullptr) pw_thread_loop_destroy(loop_);
  delete listener_;
  stream_ = nullptr;
  core_ = nullptr;
  context_ = nullptr;
  loop_ = nullptr;
  listener_ = nullptr;
}

bool PipeWireFrameSource::Streaming() const { return streaming_; }

std::string PipeWireFrameSource::Error() const {
  std::lock_guard lock(errorMutex_);
  return error_;
}

void PipeWireFrameSource::SetError(std::string text) {
  std::lock_guard lock(errorMutex_);
  error_ = std::move(text);
}

void PipeWireFrameSource::OnStateChanged(int state, const char* error) {
  switch (state) {
    case PW_STREAM_STATE_ERROR:
      streaming_ = false;
      SetError(std::string("The screen stream failed: ") + (error != nullptr ? error : "unknown error"));
      break;
    case PW_STREAM_STATE_UNCONNECTED:
      streaming_ = false;
      SetError("The screen stream ended");
      break;
    case PW_STREAM_STATE_STREAMING:
    case PW_STREAM_STATE_PAUSED:
      streaming_ = true;
      SetError("");
      break;
    default:
      break;
  }
}

void PipeWireFrameSource::OnParamChanged(uint32_t id, const spa_pod* param) {
  if (param == nullptr || id != SPA_PARAM_Format) return;
  spa_video_info_raw info{};
  uint32_t mediaType = 0, mediaSubtype = 0;
  if (spa_format_parse(param, &mediaType, &mediaSubtype) < 0 || mediaType != SPA_MEDIA_TYPE_video ||
      mediaSubtype != SPA_MEDIA_SUBTYPE_raw || spa_format_video_raw_parse(param, &info) < 0) {
    return;
  }
  width_ = static_cast<int32_t>(info.size.width);
  height_ = static_cast<int32_t>(info.size.height);
  uint8_t buffer[256];
  spa_pod_builder b = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
  const spa_pod* params[] = {BufferParams(b)};
  pw_stream_update_params(stream_, params, 1);
}

void PipeWireFrameSource::OnProcess() {
  // Only the newest buffer counts; older queued ones go back at once.
  pw_buffer* newest = nullptr;
  while (pw_buffer* b = pw_stream_dequeue_buffer(stream_)) {
    if (newest != nullptr) pw_stream_queue_buffer(stream_, newest);
    newest = b;
  }
  if (newest == nullptr) return;
  const spa_buffer* buffer = newest->buffer;
  if (buffer->n_datas > 0) {
    const spa_data& d = buffer->datas[0];
    const spa_chunk* chunk = d.chunk;
    // A chunk that lies outside its memory carries no picture.
    const bool inside = chunk != nullptr && d.data != nullptr && chunk->offset <= d.maxsize &&
                        chunk->size <= d.maxsize - chunk->offset;
    const bool corrupted = chunk == nullptr || (chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) != 0;
    const int32_t stride = chunk != nullptr && chunk->stride > 0 ? chunk->stride : width_ * 4;
    keeper_.Offer(inside ? static_cast<const uint8_t*>(d.data) + chunk->offset : nullptr, inside ? chunk->size : 0,
                  width_, height_, stride, corrupted);
  }
  pw_stream_queue_buffer(stream_, newest);
}

}  // namespace karvelo
