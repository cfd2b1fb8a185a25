#pragma once
// Runs the real karvelo-advise binary (KARVELO_ADVISE names it) from a test.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace karvelo {

struct ToolRun {
  std::string out;
  std::string err;
  int status = -1;
};

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs karvelo-advise with the arguments (already quoted for the shell) and
// the given standard input.
inline ToolRun Advise(const std::string& arguments, const std::string& input = "") {
  const auto dir = std::filesystem::temp_directory_path();
  const auto stdinFile = dir / ("karvelo-advise-in-" + std::to_string(getpid()));
  const auto stderrFile = dir / ("karvelo-advise-err-" + std::to_string(getpid()));
  std::ofstream(stdinFile) << input;
  const std::string command = std::string(KARVELO_ADVISE) + " " + arguments + " <" +
                              stdinFile.string() + " 2>" + stderrFile.string();
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = FileText(stderrFile);
  std::filesystem::remove(stdinFile);
  std::filesystem::remove(stderrFile);
  return run;
}

}  // namespace karvelo
