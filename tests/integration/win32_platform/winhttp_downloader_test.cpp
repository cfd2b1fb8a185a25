// The WinHTTP downloader against a real HTTPS server on 127.0.0.1 whose
// self-signed certificate, for the name "localhost", is made for the run
// (with-https-server). Wine trusts only the certificate authorities of the
// Linux system, so the server is trusted here by its exact certificate.
#include <gtest/gtest.h>

#include <gmock/gmock.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/win32/win32_text.h"
#include "platform/win32/winhttp_downloader.h"

namespace karvelo {
namespace {

std::wstring Environment(const wchar_t* name) {
  wchar_t value[32768];
  const DWORD length = GetEnvironmentVariableW(name, value, 32768);
  return length > 0 && length < 32768 ? std::wstring(value, length) : std::wstring();
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kFeed = "1/1/2020 0:00\r\n1/1/2040 0:00\r\n30\r\nALL\r\nFirst message\r\n";
constexpr size_t kLimit = 4096;

class WinHttpDownloads : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(port_.empty()) << "run under with-https-server";
    Write("tickertext/ticker.txt", kFeed);
    Write("exactly-the-limit.txt", std::string(kLimit, 'a'));
    Write("over-the-limit.txt", std::string(kLimit + 1, 'b'));
  }

  void Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = root_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  std::string Url(const std::string& path, const std::string& host = "localhost") const {
    return "https://" + host + ":" + win32::Utf8FromWide(port_) + path;
  }

  std::wstring port_ = Environment(L"KARVELO_HTTPS_PORT");
  std::filesystem::path root_ = Environment(L"KARVELO_HTTPS_ROOT");
  std::string certificate_ = FileBytes(Environment(L"KARVELO_HTTPS_CERTIFICATE"));
  WinHttpDownloader downloader_;
  WinHttpDownloader trusting_{{.trustedServerCertificate = certificate_}};
};

// Windows reports an untrusted certificate, Wine a failed secure connection.
const auto kRefusedCertificate = testing::AnyOf("the server's certificate is not trusted",
                                                "the secure connection to the server failed");

TEST_F(WinHttpDownloads, RefusesAServerWhoseCertificateIsNotTrusted) {
  const DownloadResult result = downloader_.Get(Url("/tickertext/ticker.txt"), kLimit);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.body, "");
  EXPECT_THAT(result.error, kRefusedCertificate);
}

TEST_F(WinHttpDownloads, RefusesAServerShowingAnotherCertificateThanTheTrustedOne) {
  ASSERT_FALSE(certificate_.empty());
  std::string other = certificate_;
  other[other.size() / 2] ^= 1;
  WinHttpDownloader expectingOther({.trustedServerCertificate = other});
  const DownloadResult result = expectingOther.Get(Url("/tickertext/ticker.txt"), kLimit);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.body, "");
  EXPECT_EQ(result.error, "the server's certificate is not trusted");
}

TEST_F(WinHttpDownloads, TrustedCertificateStillHasToNameTheHost) {
  const DownloadResult result = trusting_.Get(Url("/tickertext/ticker.txt", "127.0.0.1"), kLimit);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.body, "");
  EXPECT_THAT(result.error, kRefusedCertificate);
}

TEST_F(WinHttpDownloads, FetchesFromAServerWithTheTrustedCertificate) {
  const DownloadResult result = trusting_.Get(Url("/tickertext/ticker.txt"), kLimit);
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.httpStatus, 200);
  EXPECT_EQ(result.body, kFeed);
}

struct AnswerCase {
  const char* name;
  std::string path;
  size_t maxBytes;
  bool ok;
  std::string error;  // empty: any reason
  std::string body;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class WinHttpTrustedDownloads : public WinHttpDownloads, public testing::WithParamInterface<AnswerCase> {};

TEST_P(WinHttpTrustedDownloads, AnswersAsTheServerAndTheLimitSay) {
  const AnswerCase& c = GetParam();
  const DownloadResult result = trusting_.Get(Url(c.path), c.maxBytes);
  EXPECT_EQ(result.ok, c.ok) << result.error;
  EXPECT_EQ(result.body, c.body);
  if (!c.error.empty()) {
    EXPECT_EQ(result.error, c.error);
  }
  if (!c.ok) {
    EXPECT_NE(result.error, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WinHttpTrustedDownloads,
    testing::Values(AnswerCase{"BodyAtTheLimit", "/exactly-the-limit.txt", kLimit, true, "", std::string(kLimit, 'a')},
                    AnswerCase{"AnnouncedBodyOverTheLimit", "/over-the-limit.txt", kLimit, false,
                                "response larger than 4096 bytes", ""},
                    AnswerCase{"UnannouncedBodyOverTheLimit", "/unsized/over-the-limit.txt", kLimit, false,
                                "response larger than 4096 bytes", ""},
                    AnswerCase{"UnannouncedBodyAtTheLimit", "/unsized/exactly-the-limit.txt", kLimit, true, "",
                                std::string(kLimit, 'a')},
                    AnswerCase{"MissingFile", "/no-such-file.txt", kLimit, false, "HTTP status 404", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinHttpDownloads, OnlyHttpsAddressesAreFetched) {
  for (const std::string& url : {std::string("http://localhost:") + win32::Utf8FromWide(port_) + "/tickertext/ticker.txt",
                                 std::string("ftp://localhost/ticker.txt"), std::string("not an address")}) {
    const DownloadResult result = downloader_.Get(url, kLimit);
    EXPECT_FALSE(result.ok) << url;
    EXPECT_NE(result.error, "") << url;
  }
}

TEST_F(WinHttpDownloads, ServerThatIsNotThereFails) {
  const DownloadResult result = downloader_.Get("https://127.0.0.1:1/ticker.txt", kLimit);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error, "");
}

}  // namespace
}  // namespace karvelo
