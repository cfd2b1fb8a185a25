#pragma once
#include "settings/config.h"

namespace karvelo {

class Shell;

// The makers' help functions, as little as serves: each opens a page in the
// desktop's browser through the shell seam. Addresses come from the settings
// file at each call (see support_addresses.h). Failures are ignored.
class SupportLibrary {
 public:
  SupportLibrary(Shell& shell, CConfig config) : shell_(shell), config_(std::move(config)) {}

  // The makers' page for feature requests.
  void RequestAFeature();
  // The instructions shipped with the program, as a local file.
  void HelpFile();
  // The makers' web site.
  void Forum();

 private:
  Shell& shell_;
  CConfig config_;
};

}  // namespace karvelo
