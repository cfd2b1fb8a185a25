// karvelo-inspect: tools for looking at the game as the reader does.
//   karvelo-inspect FILE.png                   what the reader sees in a screenshot
//   karvelo-inspect --live                     what it sees on the screen now
//   karvelo-inspect --cut [--practice DIR] [--out DIR]
// The first argument names the mode (a file name: the screenshot mode); each
// mode lives in its own file.
#include <iostream>
#include <span>
#include <string_view>

#include "cut_mode.h"
#include "platform/program_version.h"
#include "read_mode.h"

namespace {

struct Mode {
  std::string_view name;
  int (*run)(std::span<char*> args);
  std::string_view usage;
};

constexpr Mode kModes[] = {
    {"--cut", karvelo::RunCutMode, karvelo::kCutModeUsage},
    {"--live", karvelo::RunLiveMode, karvelo::kLiveModeUsage},
};

int Usage(std::ostream& out, int status) {
  out << "usage:\n  karvelo-inspect " << karvelo::kReadFileUsage << "\n";
  for (const Mode& mode : kModes) out << "  karvelo-inspect " << mode.name << " " << mode.usage << "\n";
  out << "  karvelo-inspect --version\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage(std::cerr, 2);
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") return Usage(std::cout, 0);
  if (first == "--version") {
    std::cout << "karvelo-inspect " KARVELO_VERSION "\n";
    return 0;
  }
  for (const Mode& mode : kModes) {
    if (first == mode.name) return mode.run(std::span(argv + 2, argc - 2));
  }
  if (!first.starts_with("-")) return karvelo::RunReadFileMode(std::span(argv + 1, argc - 1));
  std::cerr << "karvelo-inspect: unknown mode " << first << "\n";
  return Usage(std::cerr, 2);
}
