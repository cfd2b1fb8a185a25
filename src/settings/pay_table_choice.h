#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/pay_rows.h"
#include "settings/settings.h"

namespace karvelo {

// The Jacks or Better pay tables a player can choose (Settings::PayTable is
// the index: the named tables of engine/pay_rows.h in their order), and the
// custom row (Settings::CustomPayTable).
inline constexpr int32_t kNineSixPayTable = 0;
inline constexpr int32_t kCustomPayTable = static_cast<int32_t>(kNamedPayTables.size());
inline constexpr int kPayTableCount = kCustomPayTable + 1;  // the named tables and the custom row

// The Options dialog's list, in index order.
inline constexpr std::array<const char*, kPayTableCount> kPayTableItems{
    "9/6 Jacks or Better", "9/5 Jacks or Better", "8/6 Jacks or Better", "8/5 Jacks or Better",
    "7/5 Jacks or Better", "6/5 Jacks or Better", "Custom"};

// "9/6" ... "6/5" for the named tables, "custom" for the custom row.
std::string_view PayTableShortName(int32_t index);

// The row of a named table (index 0..5).
const PayRow& NamedPayRow(int32_t index);

// The index of a named table from its short name ("8/5"); nothing for others.
std::optional<int32_t> NamedPayTableIndex(std::string_view shortName);

// Nine whole numbers 0..kMaxPayPerCoin separated by commas (blanks around them
// allowed), royal flush first; nothing for anything else.
std::optional<PayRow> ParsePayRow(std::string_view text);

// "800,50,25,9,6,4,3,2,1": the form ParsePayRow reads and the INI file stores.
std::string PayRowText(const PayRow& row);

// "8/5 Jacks or Better" for a named table's row, else "Jacks or Better paying " and the
// nine pays.
std::string PayRowName(const PayRow& row);

// The row the settings choose: the named table, or the custom row (the 9/6
// row if the custom text does not parse).
PayRow PayRowOf(const Settings& record);

// A named table's short name or nine numbers; nothing with a one-line reason
// in error otherwise.
std::optional<PayRow> ParsePayTableArgument(std::string_view text, std::string& error);

}  // namespace karvelo
