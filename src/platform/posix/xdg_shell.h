#pragma once
#include <string>

#include "platform/shell.h"

namespace karvelo {

// Opens addresses and files with the desktop's opener (xdg-open). The target
// is handed over as the opener's one argument through posix_spawn: no
// command shell ever sees it. A target that could pass for an option of the
// opener (leading '-') or that is empty is refused. The opener is not waited
// for (it may stay as long as the browser it started); a detached thread
// collects it when it ends.
class XdgShell final : public Shell {
 public:
  explicit XdgShell(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

  // True when the opener was started.
  bool Open(const std::string& target) override;

 private:
  std::string opener_;
};

}  // namespace karvelo
