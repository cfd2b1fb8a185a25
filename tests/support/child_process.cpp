#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace karvelo::test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, bool captureOutput, const std::string& logFile) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int pipeEnds[2] = {-1, -1};
  if (captureOutput && pipe(pipeEnds) != 0) return;
  const char* sink = logFile.empty() ? "/dev/null" : logFile.c_str();
  constexpr int kSinkFlags = O_WRONLY | O_CREAT | O_APPEND;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (captureOutput) {
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, sink, kSinkFlags, 0644);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, sink, kSinkFlags, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  if (posix_spawnp(&pid_, args[0], &actions, &attributes, args.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (captureOutput) {
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(-pid_, SIGTERM);
    if (!ended_) waitpid(pid_, nullptr, 0);
  }
  if (output_ >= 0) close(output_);
}

std::string ChildProcess::ReadLine() {
  std::string line;
  char c = 0;
  while (output_ >= 0 && read(output_, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

bool ChildProcess::Running() {
  if (pid_ <= 0 || ended_) return false;
  ended_ = waitpid(pid_, &waitStatus_, WNOHANG) == pid_;
  return !ended_;
}

}  // namespace karvelo::test
