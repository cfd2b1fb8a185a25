#include "session_log_file.h"

#include "support/file_text.h"

namespace karvelo::e2e {

namespace {

// The fields of the line starting at `at`; `at` moves past its line break.
// False when no whole line (ending in a line break) is left.
bool NextLine(const std::string& text, size_t& at, std::vector<std::string>& fields) {
  fields.assign(1, "");
  bool quoted = false;
  for (size_t i = at; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') fields.back() += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') fields.back() += c, ++i;
      else quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '\n') {
      at = i + 1;
      return true;
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return false;
}

}  // namespace

std::vector<SessionLogRow> ReadSessionLog(const std::filesystem::path& file) {
  const std::string text = test::FileText(file);
  std::vector<SessionLogRow> rows;
  size_t at = 0;
  std::vector<std::string> header, fields;
  if (!NextLine(text, at, header)) return rows;
  while (NextLine(text, at, fields)) {
    SessionLogRow row;
    for (size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace karvelo::e2e
