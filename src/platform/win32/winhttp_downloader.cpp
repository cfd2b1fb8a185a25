#include "platform/win32/winhttp_downloader.h"

#include <windows.h>
#include <wincrypt.h>
#include <winhttp.h>

#include <algorithm>
#include <memory>

#include "platform/win32/win32_text.h"

namespace karvelo {
namespace {

struct HandleCloser {
  void operator()(HINTERNET h) const { WinHttpCloseHandle(h); }
};
using InternetHandle = std::unique_ptr<void, HandleCloser>;

constexpr wchar_t kAgent[] = L"Karvelo";
constexpr wchar_t kNoCacheHeaders[] = L"Cache-Control: no-cache\r\nPragma: no-cache";

constexpr char kUntrustedText[] = "the server's certificate is not trusted";

// WinHTTP's own texts, for systems whose winhttp.dll carries none.
std::string LastErrorText() {
  switch (const DWORD code = GetLastError()) {
    case ERROR_WINHTTP_SECURE_FAILURE:
      return kUntrustedText;
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
      return "the secure connection to the server failed";
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return "cannot connect to the server";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      return "the server's name is unknown";
    case ERROR_WINHTTP_TIMEOUT:
      return "the server did not answer in time";
    default:
      return win32::ErrorText(code, L"winhttp.dll");
  }
}

// The certificate the server showed is exactly the expected one.
bool ServerShowed(HINTERNET request, const std::string& expected) {
  PCCERT_CONTEXT shown = nullptr;
  DWORD size = sizeof shown;
  if (!WinHttpQueryOption(request, WINHTTP_OPTION_SERVER_CERT_CONTEXT, &shown, &size) || shown == nullptr) {
    return false;
  }
  const bool same = shown->cbCertEncoded == expected.size() &&
                    std::equal(expected.begin(), expected.end(), shown->pbCertEncoded,
                               [](char a, BYTE b) { return static_cast<BYTE>(a) == b; });
  CertFreeCertificateContext(shown);
  return same;
}

DWORD NumberHeader(HINTERNET request, DWORD query, bool& found) {
  DWORD value = 0, size = sizeof value;
  found = WinHttpQueryHeaders(request, query | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX, &value,
                              &size, WINHTTP_NO_HEADER_INDEX) != FALSE;
  return value;
}

}  // namespace

DownloadResult WinHttpDownloader::Get(const std::string& url, size_t maxBytes) {
  DownloadResult result;
  const std::wstring wideUrl = win32::WideFromUtf8(url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = static_cast<DWORD>(-1);
  parts.dwUrlPathLength = static_cast<DWORD>(-1);
  parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(wideUrl.c_str(), 0, 0, &parts)) {
    result.error = "not a valid address: " + url;
    return result;
  }
  if (parts.nScheme != INTERNET_SCHEME_HTTPS) {
    result.error = "only HTTPS addresses are fetched";
    return result;
  }
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
  path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);

  const InternetHandle session(
      WinHttpOpen(kAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session) {
    result.error = LastErrorText();
    return result;
  }
  WinHttpSetTimeouts(session.get(), options_.connectTimeoutMs, options_.connectTimeoutMs, options_.totalTimeoutMs,
                     options_.totalTimeoutMs);
  const InternetHandle connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
  const InternetHandle request(connection ? WinHttpOpenRequest(connection.get(), L"GET", path.c_str(), nullptr,
                                                               WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                                               WINHTTP_FLAG_SECURE | WINHTTP_FLAG_REFRESH)
                                          : nullptr);
  if (!request) {
    result.error = LastErrorText();
    return result;
  }
  // Redirects are followed except from HTTPS to HTTP (stated, though it is the default).
  DWORD redirects = WINHTTP_OPTION_REDIRECT_POLICY_DISALLOW_HTTPS_TO_HTTP;
  WinHttpSetOption(request.get(), WINHTTP_OPTION_REDIRECT_POLICY, &redirects, sizeof redirects);
  // Without a trusted server certificate no security flags are set: every
  // certificate error fails the request. With one, only an unknown issuer is
  // let through here, and the certificate is compared before anything is read.
  const bool pinned = !options_.trustedServerCertificate.empty();
  if (pinned) {
    DWORD flags = SECURITY_FLAG_IGNORE_UNKNOWN_CA;
    WinHttpSetOption(request.get(), WINHTTP_OPTION_SECURITY_FLAGS, &flags, sizeof flags);
  }
  if (!WinHttpSendRequest(request.get(), kNoCacheHeaders, static_cast<DWORD>(-1), WINHTTP_NO_REQUEST_DATA, 0, 0,
                          0) ||
      !WinHttpReceiveResponse(request.get(), nullptr)) {
    result.error = LastErrorText();
    return result;
  }

  if (pinned && !ServerShowed(request.get(), options_.trustedServerCertificate)) {
    result.error = kUntrustedText;
    return result;
  }

  bool found = false;
  result.httpStatus = static_cast<long>(NumberHeader(request.get(), WINHTTP_QUERY_STATUS_CODE, found));
  const DWORD announced = NumberHeader(request.get(), WINHTTP_QUERY_CONTENT_LENGTH, found);
  const std::string tooLarge = "response larger than " + std::to_string(maxBytes) + " bytes";
  if (found && announced > maxBytes) {
    result.error = tooLarge;
    return result;
  }
  for (;;) {
    DWORD available = 0;
    if (!WinHttpQueryDataAvailable(request.get(), &available)) {
      result.error = LastErrorText();
      break;
    }
    if (available == 0) {
      result.ok = true;
      break;
    }
    if (available > maxBytes - result.body.size()) {
      result.error = tooLarge;
      break;
    }
    const size_t start = result.body.size();
    result.body.resize(start + available);
    DWORD read = 0;
    if (!WinHttpReadData(request.get(), result.body.data() + start, available, &read)) {
      result.error = LastErrorText();
      break;
    }
    result.body.resize(start + read);
  }
  if (result.ok && result.httpStatus >= 400) {
    result.ok = false;
    result.error = "HTTP status " + std::to_string(result.httpStatus);
  }
  if (!result.ok) result.body.clear();
  return result;
}

}  // namespace karvelo
