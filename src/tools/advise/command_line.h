#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

struct CommandLine;

// One command-line option. An option with a run function selects a mode that
// replaces the default (advice on hands); the others modify a mode.
struct OptionRow {
  std::string_view name;       // "--simulate"
  std::string_view valueName;  // "N"; empty for a flag without a value
  std::string_view help;
  int (*run)(const CommandLine&) = nullptr;
  std::string_view shortName = {};  // "-h"; read as name
};

struct CommandLine {
  std::vector<std::string> hands;  // the arguments that are not options
  std::map<std::string, std::string, std::less<>> options;  // given options, "" for flags

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  // The option's value as a whole non-negative number; fallback when the
  // option is absent, nothing when its value is not such a number.
  std::optional<uint64_t> Number(std::string_view name, uint64_t fallback) const;
};

// Splits argv (without the program name) into options from table and hands;
// nothing with a one-line reason in error for an unknown option (any argument
// that starts with '-' and is not in table; no card does), a missing value,
// two modes, or hand arguments given to a mode, which takes none.
std::optional<CommandLine> ParseCommandLine(std::span<char* const> args,
                                            std::span<const OptionRow> table, std::string& error);

std::string UsageText(std::string_view program, std::span<const OptionRow> table);

}  // namespace karvelo
