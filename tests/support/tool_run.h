#pragma once
// Runs one of the project's command-line tools from a test.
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

// Runs the tool with the arguments (already quoted for the shell) and the
// given standard input; collects its output, errors and exit status.
inline ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::string& input = "") {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string stem = std::filesystem::path(tool).filename().string() + "-" + std::to_string(getpid());
  const auto stdinFile = dir / (stem + "-in");
  const auto stderrFile = dir / (stem + "-err");
  std::ofstream(stdinFile) << input;
  const std::string command = tool + " " + arguments + " <" + stdinFile.string() + " 2>" + stderrFile.string();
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
