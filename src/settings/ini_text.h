#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace karvelo {

// The text of a private-profile INI file: "[section]" lines followed by
// "key=value" lines. Sections and keys match without regard to case (ASCII);
// names and values are trimmed of blanks; the first matching section and the
// first matching key in it win. Lines before the first section and lines
// without '=' hold no key.

// The value of section/key, or nothing when the section or key is missing.
std::optional<std::string> IniLookup(std::string_view text, std::string_view section,
                                     std::string_view key);

// The text with section/key set to value: an existing key gets the new value in
// its line, a missing key is added after the last line of its section, a
// missing section is appended at the end. Every other line is kept as it was;
// added lines follow the file's line ending (CR LF when its first line has one).
std::string IniAssign(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

// The private-profile integer reading of a value: an empty value gives
// fallback; otherwise leading blanks, an optional sign and the decimal digits
// that follow make the number (wrapping like a 32-bit unsigned sum), and a
// value without digits reads as 0. Plain decimal numbers, -1 included, read
// exactly.
int ParseProfileInt(std::string_view value, int fallback);

}  // namespace karvelo
