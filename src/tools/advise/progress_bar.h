#pragma once
#include <cstddef>
#include <cstdio>

namespace karvelo {

// A one-line progress bar on a terminal, redrawn in place; draws nothing when the stream
// is not a terminal. The line is cleared again when the bar is destroyed.
class ProgressBar {
 public:
  explicit ProgressBar(std::FILE* stream);
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void Show(size_t done, size_t total);

 private:
  std::FILE* stream_;
  bool enabled_;
  int shownPercent_ = -1;
};

}  // namespace karvelo
