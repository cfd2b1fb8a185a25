#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace karvelo::e2e {

// One hand of karvelo's session log: each field under its column's name.
using SessionLogRow = std::map<std::string, std::string>;

// The hands of a session log (CSV with a header line, fields quoted as RFC
// 4180 quotes them); a last line still being written is left out. Empty when
// the file is not there yet.
std::vector<SessionLogRow> ReadSessionLog(const std::filesystem::path& file);

}  // namespace karvelo::e2e
