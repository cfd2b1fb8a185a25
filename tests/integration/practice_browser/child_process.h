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
  // and standard error go to /dev/null.
  ChildProcess(const std::vector<std::string>& argv, bool captureOutput);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The next line of standard output without its newline; empty at the end.
  std::string ReadLine();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

}  // namespace karvelo::test
