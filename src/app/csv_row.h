#pragma once
#include <string>
#include <vector>

namespace karvelo {

// One CSV line (RFC 4180): a field holding a comma, a quote or a line break is
// quoted, its quotes doubled; the line ends with CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace karvelo
