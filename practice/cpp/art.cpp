#include "art.h"

#include <fstream>
#include <iterator>

#include "screen/png_io.h"

namespace karvelo::practice {

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The sprite sheet keeps its alpha channel (0 or 255 per pixel), which the
// RGB decoder of the screen reader drops.
std::optional<MaskedPicture> ReadMaskedPng(const std::string& path) {
  const auto bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  PngWithAlpha decoded = DecodePngWithAlpha(*bytes);
  if (decoded.pixels.empty()) return std::nullopt;
  MaskedPicture out;
  out.pixels = std::move(decoded.pixels);
  out.opaque.resize(decoded.alpha.size());
  for (size_t i = 0; i < decoded.alpha.size(); ++i) out.opaque[i] = decoded.alpha[i] != 0;
  return out;
}

}  // namespace

std::string DefaultPracticeDirectory() { return KARVELO_PRACTICE_DIR; }

std::optional<Art> LoadArt(const std::string& practiceDirectory) {
  const std::string dir = practiceDirectory + "/";
  const auto layoutText = ReadFile(dir + "layout.js");
  Art art;
  if (!layoutText || !ParseLayout(*layoutText, art.layout)) return std::nullopt;
  for (const auto& [look, file] : art.layout.tables) {
    Bitmap table = ReadPngFile(dir + file);
    if (table.width != art.layout.size.width || table.height != art.layout.size.height) return std::nullopt;
    art.tables[look] = std::move(table);
  }
  auto sheet = ReadMaskedPng(dir + art.layout.spriteSheet);
  if (!sheet) return std::nullopt;
  art.sheet = std::move(*sheet);
  return art;
}

}  // namespace karvelo::practice
