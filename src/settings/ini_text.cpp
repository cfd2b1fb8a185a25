#include "settings/ini_text.h"

#include <cstdint>

namespace karvelo {
namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\v\f";
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One pair of the same quote at both ends of the value, as the profile reads drop it.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// The lines without their LF (a CR before it stays with the line) and without
// a byte-order mark.
std::vector<std::string_view> SplitLines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  if (SectionName(line)) return std::nullopt;
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// The first section named `section`: its header line and the end of its lines
// (the next section header, or the end of the text).
struct SectionSpan {
  bool found = false;
  size_t header = 0;
  size_t end = 0;
};

SectionSpan FindSection(const std::vector<std::string_view>& lines, std::string_view section) {
  SectionSpan span;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i]);
    if (!name) continue;
    if (span.found) {
      span.end = i;
      return span;
    }
    if (SameName(*name, section)) {
      span.found = true;
      span.header = i;
    }
  }
  span.end = lines.size();
  return span;
}

std::optional<size_t> FindKey(const std::vector<std::string_view>& lines, const SectionSpan& span,
                              std::string_view key) {
  for (size_t i = span.header + 1; i < span.end; ++i) {
    const auto line = ParseKeyLine(lines[i]);
    if (line && SameName(line->key, key)) return i;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> IniLookup(std::string_view text, std::string_view section,
                                     std::string_view key) {
  const auto lines = SplitLines(text);
  const SectionSpan span = FindSection(lines, section);
  if (!span.found) return std::nullopt;
  const auto index = FindKey(lines, span, key);
  if (!index) return std::nullopt;
  return std::string(Unquoted(ParseKeyLine(lines[*index])->value));
}

std::string IniAssign(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  const auto original = SplitLines(text);
  const bool crlf = !original.empty() && original.front().ends_with('\r');
  const std::string carriageReturn = crlf ? "\r" : "";
  std::vector<std::string> lines(original.begin(), original.end());

  const SectionSpan span = FindSection(original, section);
  if (!span.found) {
    lines.push_back("[" + std::string(section) + "]" + carriageReturn);
    lines.push_back(std::string(key) + "=" + std::string(value) + carriageReturn);
  } else if (const auto index = FindKey(original, span, key)) {
    const std::string_view keptKey = ParseKeyLine(original[*index])->key;
    lines[*index] = std::string(keptKey) + "=" + std::string(value) +
                    (original[*index].ends_with('\r') ? "\r" : "");
  } else {
    size_t last = span.header;
    for (size_t i = span.header + 1; i < span.end; ++i) {
      if (!Trim(original[i]).empty()) last = i;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1),
                 std::string(key) + "=" + std::string(value) + carriageReturn);
  }

  std::string result(text.starts_with(kByteOrderMark) ? kByteOrderMark : std::string_view());
  for (const auto& line : lines) {
    result += line;
    result += '\n';
  }
  return result;
}

std::string IniAssignAll(std::string_view text, const std::vector<IniValue>& values) {
  std::string result(text);
  for (const IniValue& v : values) result = IniAssign(result, v.section, v.key, v.value);
  return result;
}

int ParseProfileInt(std::string_view value, int fallback) {
  value = Trim(value);
  if (value.empty()) return fallback;
  bool negative = false;
  if (value.front() == '-' || value.front() == '+') {
    negative = value.front() == '-';
    value.remove_prefix(1);
  }
  uint32_t magnitude = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') break;
    magnitude = magnitude * 10u + static_cast<uint32_t>(c - '0');
  }
  return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

}  // namespace karvelo
