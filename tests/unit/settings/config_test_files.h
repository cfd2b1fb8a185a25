#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/ini_text.h"

namespace karvelo::test {

// The settings files' tests write their files byte for byte, whatever the
// platform's text mode would make of the line ends.
inline void WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline const std::vector<IniValue> kTwoValues{{"AUTO-PLAY", "EditValue:", "-1"},
                                              {"SOUND", "SoundFile:", "my sound.wav"}};

// The names in the folder: a save leaves no temporary file behind.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace karvelo::test
