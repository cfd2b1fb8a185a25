#include "integration/ticker_https/https_feed_server.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace karvelo::test {
namespace {

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

HttpsFeedServer::HttpsFeedServer() {
  char pattern[] = "/tmp/karvelo-feed-XXXXXX";
  if (!mkdtemp(pattern)) return;
  dir_ = pattern;
  std::filesystem::create_directory(dir_ / "root");

  const std::string makeCertificate =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
      " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
      Quoted(dir_ / "key.pem") + " -out " + Quoted(dir_ / "cert.pem") + " 2>/dev/null";
  if (std::system(makeCertificate.c_str()) != 0) return;

  const std::string script = KARVELO_FEED_SERVER_SCRIPT;
  const std::string root = (dir_ / "root").string(), cert = certificateFile(),
                    key = (dir_ / "key.pem").string(), portFile = (dir_ / "port").string();
  pid_ = fork();
  if (pid_ == 0) {
    execlp("python3", "python3", script.c_str(), "--root", root.c_str(), "--cert", cert.c_str(), "--key",
           key.c_str(), "--port-file", portFile.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int attempt = 0; attempt < 500 && pid_ > 0; ++attempt) {
    std::ifstream in(portFile);
    if (in >> port_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

HttpsFeedServer::~HttpsFeedServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

std::string HttpsFeedServer::Url(const std::string& path, const std::string& host) const {
  std::ostringstream url;
  url << "https://" << host << ":" << port_ << path;
  return url.str();
}

void HttpsFeedServer::WriteFile(const std::string& relativePath, const std::string& content) const {
  const std::filesystem::path file = dir_ / "root" / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

void HttpsFeedServer::ReleaseHeldAnswers() const { std::ofstream(dir_ / "root" / "release"); }

int ClosedPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

}  // namespace karvelo::test
