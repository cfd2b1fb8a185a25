#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/downloader.h"

namespace karvelo {

struct WinHttpDownloaderOptions {
  // A server certificate (DER) accepted besides those the system trusts: the
  // server must show exactly this certificate, for the address's host name.
  // Empty: the system's certificate store alone decides.
  std::string trustedServerCertificate;
  int connectTimeoutMs = 10'000;
  int totalTimeoutMs = 30'000;  // per send and per receive
};

// HTTPS GET with WinHTTP: HTTPS only (a redirect to plain HTTP is refused),
// the server's certificate chain and name verified against the system's
// certificate store, caches asked not to answer, bounded in time and size.
// Any HTTP status of 400 or above is a failure. Safe to use from any thread.
class WinHttpDownloader final : public Downloader {
 public:
  explicit WinHttpDownloader(WinHttpDownloaderOptions options = {}) : options_(std::move(options)) {}
  DownloadResult Get(const std::string& url, size_t maxBytes) override;

 private:
  WinHttpDownloaderOptions options_;
};

}  // namespace karvelo
