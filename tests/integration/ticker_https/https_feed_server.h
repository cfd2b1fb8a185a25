#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace karvelo::test {

// A real HTTPS server on 127.0.0.1 (feed_server.py) with a self-signed
// certificate made for this run, serving the files of its own temporary folder.
class HttpsFeedServer {
 public:
  HttpsFeedServer();
  ~HttpsFeedServer();
  HttpsFeedServer(const HttpsFeedServer&) = delete;
  HttpsFeedServer& operator=(const HttpsFeedServer&) = delete;

  bool running() const { return port_ > 0; }
  // The certificate to trust, as a certificate authority file.
  std::string certificateFile() const { return (dir_ / "cert.pem").string(); }
  std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;
  void WriteFile(const std::string& relativePath, const std::string& content) const;
  // Lets the answers to /held/... requests go.
  void ReleaseHeldAnswers() const;

 private:
  std::filesystem::path dir_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

}  // namespace karvelo::test
