#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layout.h"
#include "platform/bitmap.h"

namespace karvelo::practice {

// A picture with a one-bit mask: pixels whose `opaque` entry is 0 leave what
// is under them when copied.
struct MaskedPicture {
  Bitmap pixels;
  std::vector<uint8_t> opaque;  // width * height, 1 = drawn
};

// The practice table's art: its layout, one table picture per look and the
// sprite sheet, read from the practice/ folder.
struct Art {
  Layout layout;
  std::map<std::string, Bitmap> tables;  // by look: a, b, c, frame, frame-small
  MaskedPicture sheet;
};

// The practice/ folder of the source tree this program was built from.
std::string DefaultPracticeDirectory();

// Nothing when a file is missing or unreadable.
std::optional<Art> LoadArt(const std::string& practiceDirectory = DefaultPracticeDirectory());

}  // namespace karvelo::practice
