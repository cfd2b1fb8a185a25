#include "pay_option.h"

namespace karvelo {
namespace {

constexpr const char* kPay = "--pay";

}  // namespace

bool CheckPayOption(const CommandLine& line, std::string& error) {
  if (!line.Has(kPay)) return true;
  if (!line.Has("--ev") && !line.Has("--rtp") && !line.Has("--simulate")) {
    error = "--pay applies to --ev, --rtp and --simulate only; the rule strategy's holds are the same on every table";
    return false;
  }
  std::string reason;
  if (ParsePayTableArgument(line.options.find(kPay)->second, reason)) return true;
  error = std::string(kPay) + ": " + reason;
  return false;
}

PayRow PayRowOption(const CommandLine& line) {
  const auto found = line.options.find(kPay);
  std::string unused;
  if (found == line.options.end()) return NamedPayRow(kNineSixPayTable);
  return ParsePayTableArgument(found->second, unused).value_or(NamedPayRow(kNineSixPayTable));
}

}  // namespace karvelo
