#include "command_line.h"

#include <algorithm>
#include <charconv>

namespace karvelo {

std::optional<uint64_t> CommandLine::Number(std::string_view name, uint64_t fallback) const {
  const auto found = options.find(name);
  if (found == options.end()) return fallback;
  const std::string& text = found->second;
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<CommandLine> ParseCommandLine(std::span<char* const> args,
                                            std::span<const OptionRow> table, std::string& error) {
  CommandLine line;
  const OptionRow* mode = nullptr;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!arg.starts_with("-")) {
      line.hands.emplace_back(arg);
      continue;
    }
    const OptionRow* option = nullptr;
    for (const OptionRow& candidate : table) {
      if (candidate.name == arg || (!candidate.shortName.empty() && candidate.shortName == arg)) option = &candidate;
    }
    if (option == nullptr) {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
    std::string value;
    if (!option->valueName.empty()) {
      if (i + 1 == args.size()) {
        error = std::string(arg) + " needs a value " + std::string(option->valueName);
        return std::nullopt;
      }
      value = args[++i];
    }
    if (option->run != nullptr && mode != nullptr && mode != option) {
      error = std::string(mode->name) + " and " + std::string(option->name) + " cannot be combined";
      return std::nullopt;
    }
    if (option->run != nullptr) mode = option;
    line.options[std::string(option->name)] = value;
  }
  if (mode != nullptr && !line.hands.empty()) {
    error = std::string(mode->name) + " takes no hand arguments, found \"" + line.hands.front() + "\"";
    return std::nullopt;
  }
  return line;
}

std::string UsageText(std::string_view program, std::span<const OptionRow> table) {
  std::string text = "usage: " + std::string(program) +
                     " [options] [\"Ah Kd 7c 7s Th\" ...]\n"
                     "Prints the cards the rule strategy holds for each hand, given as\n"
                     "arguments or one per line on standard input (ranks 2-9 T J Q K A,\n"
                     "suits c s h d, a trailing * marks a card already held).\n";
  for (const OptionRow& option : table) {
    std::string left = "  ";
    if (!option.shortName.empty()) left += std::string(option.shortName) + ", ";
    left += std::string(option.name);
    if (!option.valueName.empty()) left += " " + std::string(option.valueName);
    left.resize(std::max<size_t>(left.size() + 2, 18), ' ');
    text += left + std::string(option.help) + "\n";
  }
  return text;
}

}  // namespace karvelo
