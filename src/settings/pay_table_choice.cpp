#include "settings/pay_table_choice.h"

#include <charconv>

namespace karvelo {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string_view PayTableShortName(int32_t index) {
  if (index >= 0 && index < kCustomPayTable) return kNamedPayTables[index].shortName;
  return "custom";
}

const PayRow& NamedPayRow(int32_t index) {
  return kNamedPayTables[index >= 0 && index < kCustomPayTable ? index : kNineSixPayTable].row;
}

std::optional<int32_t> NamedPayTableIndex(std::string_view shortName) {
  for (int32_t i = 0; i < kCustomPayTable; ++i) {
    if (kNamedPayTables[i].shortName == shortName) return i;
  }
  return std::nullopt;
}

std::optional<PayRow> ParsePayRow(std::string_view text) {
  PayRow row{};
  for (int i = 0; i < kPayRowLength; ++i) {
    const size_t comma = text.find(',');
    if ((comma == std::string_view::npos) != (i == kPayRowLength - 1)) return std::nullopt;
    const std::string_view field = Trimmed(text.substr(0, comma));
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), row[i]);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    if (row[i] < 0 || row[i] > kMaxPayPerCoin) return std::nullopt;
    if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
  }
  return row;
}

std::string PayRowText(const PayRow& row) {
  std::string text;
  for (const int32_t pay : row) {
    if (!text.empty()) text += ',';
    text += std::to_string(pay);
  }
  return text;
}

std::string PayRowName(const PayRow& row) {
  for (int32_t i = 0; i < kCustomPayTable; ++i) {
    if (kNamedPayTables[i].row == row) return kPayTableItems[i];
  }
  return "Jacks or Better paying " + PayRowText(row);
}

PayRow PayRowOf(const Settings& record) {
  if (record.PayTable != kCustomPayTable) return NamedPayRow(record.PayTable);
  return ParsePayRow(record.CustomPayTable).value_or(NamedPayRow(kNineSixPayTable));
}

std::optional<PayRow> ParsePayTableArgument(std::string_view text, std::string& error) {
  if (const auto index = NamedPayTableIndex(text)) return NamedPayRow(*index);
  if (auto row = ParsePayRow(text)) return row;
  error = "\"" + std::string(text) + "\" is not a pay table: give 9/6, 9/5, 8/6, 8/5, 7/5 or 6/5, or nine pays " +
          "per coin from 0 to " + std::to_string(kMaxPayPerCoin) + " separated by commas, royal flush first " +
          "(like 800,50,25,9,6,4,3,2,1)";
  return std::nullopt;
}

}  // namespace karvelo
