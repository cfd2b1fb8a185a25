#pragma once
#include <string>
#include <string_view>

namespace karvelo {

// The settings file's reads and writes, portable across the editions.

struct FileRead {
  std::string text;
  std::string error;    // empty when the file was read or does not exist
  bool exists = false;  // something is at the path
};

// The whole file, byte for byte. A missing file reads as empty text; a file
// that exists but cannot be read gives the reason.
FileRead ReadWholeFile(const std::string& path);

// Replaces the file's content in one step: the text goes to a temporary file
// in the same folder (created as needed), which is renamed over the old file,
// so a failed write leaves the old file whole. A symbolic link is followed and
// kept; the old file's permissions carry over. Returns the reason on failure,
// else an empty string.
std::string ReplaceFileText(const std::string& path, std::string_view text);

// Whether a new file can be created in the folder now (tried, then removed).
bool DirectoryTakesNewFiles(const std::string& directory);

}  // namespace karvelo
