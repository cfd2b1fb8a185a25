#pragma once
#include <string>

#include "platform/shell.h"

namespace karvelo {

// Opens addresses and files with their default handler through
// ShellExecuteW: the target (UTF-8) is the one file argument, never a command
// line, so no command interpreter ever reads it.
class Win32Shell final : public Shell {
 public:
  // True when the handler was started.
  bool Open(const std::string& target) override;
};

}  // namespace karvelo
