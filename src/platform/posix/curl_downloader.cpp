#include "platform/posix/curl_downloader.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace karvelo {
namespace {

struct BodySink {
  std::string* body;
  size_t maxBytes;
  bool tooLarge = false;
};

size_t AppendToBody(char* data, size_t size, size_t count, void* userData) {
  auto* sink = static_cast<BodySink*>(userData);
  const size_t bytes = size * count;
  if (bytes > sink->maxBytes - sink->body->size()) {
    sink->tooLarge = true;
    return 0;  // makes libcurl abort the transfer
  }
  sink->body->append(data, bytes);
  return bytes;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

}  // namespace

CurlDownloader::CurlDownloader(CurlDownloaderOptions options) : options_(std::move(options)) {}

DownloadResult CurlDownloader::Get(const std::string& url, size_t maxBytes) {
  // Set up at the first transfer, on the thread that fetches (libcurl's set-up
  // is thread-safe), rather than on the way to showing the window.
  static std::once_flag globalInit;
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  DownloadResult result;
  EasyHandle curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    result.error = "cannot create a transfer";
    return result;
  }
  HeaderList headers(curl_slist_append(nullptr, "Cache-Control: no-cache"), &curl_slist_free_all);
  headers.reset(curl_slist_append(headers.release(), "Pragma: no-cache"));

  BodySink sink{&result.body, maxBytes};
  char errorText[CURL_ERROR_SIZE] = "";
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, options_.caFile.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: safe off the main thread
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &AppendToBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.httpStatus);
  if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = "response larger than " + std::to_string(maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else if (result.httpStatus >= 400) {
    result.error = "HTTP status " + std::to_string(result.httpStatus);
  } else {
    result.ok = true;
  }
  if (!result.ok) result.body.clear();
  return result;
}

}  // namespace karvelo
