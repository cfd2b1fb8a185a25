#pragma once
#include <string>

namespace karvelo {

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a URL or a file with the desktop's default handler. The target is
  // passed as one argument to the opener, never through a command shell.
  virtual bool Open(const std::string& target) = 0;
};

}  // namespace karvelo
