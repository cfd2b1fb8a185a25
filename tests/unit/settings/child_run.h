#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace karvelo::test {

// Runs `body` in a forked child (for what must not touch the test process:
// another user, another mount namespace) and returns its exit code, or -1
// when it did not exit normally.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Drops to the unprivileged user "nobody", so that file permissions hold
// even when the tests run as root; any other user keeps its own rights.
inline bool BecomeNobody() {
  constexpr uid_t kNobody = 65534;
  if (getuid() != 0) return true;
  return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace karvelo::test
