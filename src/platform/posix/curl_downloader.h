#pragma once
#include <string>

#include "platform/downloader.h"

namespace karvelo {

struct CurlDownloaderOptions {
  // File of trusted certificate authorities (PEM); empty: the system's store.
  std::string caFile;
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
};

// HTTPS GET with libcurl: HTTPS only (redirects too), certificate and host
// name verified, caches asked not to answer, bounded in time and size.
// Any HTTP status of 400 or above is a failure. Safe to use from any thread.
class CurlDownloader final : public Downloader {
 public:
  explicit CurlDownloader(CurlDownloaderOptions options = {});
  DownloadResult Get(const std::string& url, size_t maxBytes) override;

 private:
  CurlDownloaderOptions options_;
};

}  // namespace karvelo
