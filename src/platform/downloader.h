#pragma once
#include <cstddef>
#include <string>

namespace karvelo {

struct DownloadResult {
  bool ok = false;
  long httpStatus = 0;
  std::string body;
  std::string error;  // human-readable reason when !ok
};

class Downloader {
 public:
  virtual ~Downloader() = default;
  // HTTPS GET into memory with certificate verification; refuses bodies larger
  // than maxBytes.
  virtual DownloadResult Get(const std::string& url, size_t maxBytes) = 0;
};

}  // namespace karvelo
