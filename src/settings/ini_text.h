#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// The text of a private-profile INI file: "[section]" lines followed by
// "key=value" lines. Sections and keys match without regard to case (ASCII);
// names and values are trimmed of blanks; the first matching section and the
// first matching key in it win. Lines before the first section and lines
// without '=' hold no key. Lines end in LF or CR LF, mixed as they come; a
// UTF-8 byte-order mark before the first line is no part of it.

// The value of section/key, or nothing when the section or key is missing.
// One pair of double or single quotes around the whole value is dropped.
std::optional<std::string> IniLookup(std::string_view text, std::string_view section,
                                     std::string_view key);

// The text with section/key set to value: an existing key gets the new value in
// its line, a missing key is added after the last line of its section, a
// missing section is appended at the end. Every other line is kept as it was;
// added lines follow the file's line ending (CR LF when its first line has one).
std::string IniAssign(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

struct IniValue {
  std::string section;
  std::string key;
  std::string value;
};

// The text with every value assigned in turn, as by IniAssign; a byte-order
// mark at the start stays.
std::string IniAssignAll(std::string_view text, const std::vector<IniValue>& values);

// The private-profile integer reading of a value: an empty value gives
// fallback; otherwise leading blanks, an optional sign and the decimal digits
// that follow make the number (wrapping like a 32-bit unsigned sum), and a
// value without digits reads as 0. Plain decimal numbers, -1 included, read
// exactly.
int ParseProfileInt(std::string_view value, int fallback);

}  // namespace karvelo
