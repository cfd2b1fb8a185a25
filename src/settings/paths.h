#pragma once
#include <string>
#include <string_view>

namespace karvelo {

// The directory of the running executable, without a trailing '/'; empty when
// it cannot be found.
std::string GetModuleDirectory();

// fileName resolved against baseDirectory: an absolute fileName is returned
// unchanged; otherwise baseDirectory (doubled slashes folded, one '/' appended)
// followed by fileName.
std::string MakeAbsolutePath(std::string_view baseDirectory, std::string_view fileName);

// The same rule for Windows paths: a fileName with a drive ("D:") is returned
// unchanged; otherwise the base directory with '/' turned into '\', one '\'
// appended and doubled backslashes folded, followed by fileName (whose own
// forward slashes are left alone).
std::string MakeAbsolutePathWindows(std::string_view baseDirectory, std::string_view fileName);

}  // namespace karvelo
