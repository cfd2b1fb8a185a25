#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace karvelo::test {

// A program started for a test, in its own process group, ended with its
// whole group when the object goes.
class ChildProcess {
 public:
  // `captureOutput`: standard output comes through ReadLine(); otherwise it
  // goes to `logFile` (appended) or to /dev/null. Standard error goes to
  // `logFile` or to /dev/null.
  ChildProcess(const std::vector<std::string>& argv, bool captureOutput, const std::string& logFile = "");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The next line of standard output without its newline; empty at the end.
  std::string ReadLine();

  // False once the program has ended; then waitStatus() tells how.
  bool Running();
  int waitStatus() const { return waitStatus_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  bool ended_ = false;
  int waitStatus_ = 0;
};

}  // namespace karvelo::test
