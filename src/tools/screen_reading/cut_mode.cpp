// karvelo-inspect --cut: the reader's templates and glyph table, cut from
// frames of the practice table drawn by its in-process renderer, the way one
// cuts them from screenshots of any host game.
#include "cut_mode.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_desktop.h"
#include "practice/cpp/art.h"
#include "practice/cpp/frame.h"
#include "practice/cpp/showcase.h"
#include "recog/glyph_table.h"
#include "recog/text_recog.h"
#include "screen/png_io.h"
#include "screen/screen_capture.h"

namespace karvelo {

namespace {

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::string_view kRankCharacters = "23456789TJQKA";  // card % 13

struct CutPaths {
  std::string practice = practice::DefaultPracticeDirectory();
  std::string out = KARVELO_SOURCE_DIR;
};

std::optional<CutPaths> ParseCutArgs(std::span<char*> args) {
  CutPaths paths;
  for (size_t i = 0; i < args.size(); i += 2) {
    const std::string_view name = args[i];
    if (i + 1 >= args.size()) return std::nullopt;
    if (name == "--practice") {
      paths.practice = args[i + 1];
    } else if (name == "--out") {
      paths.out = args[i + 1];
    } else {
      return std::nullopt;
    }
  }
  return paths;
}

// Shows one frame at a time in an in-memory window and samples text from it
// with the recognizer's own procedure.
class FrameSampler {
 public:
  FrameSampler() : capture_(desktop_), recognizer_(capture_) { window_ = desktop_.AddWindow(FakeWindow{}); }

  std::vector<GlyphSample> Sample(const Bitmap& frame, const Rect& rect, int32_t fontSet, uint32_t ink,
                                  uint32_t paper) {
    FakeWindow& window = desktop_.Window(window_);
    window.rect = {0, 0, frame.width, frame.height};
    window.content = frame;
    capture_.CaptureWindow(window_);
    recognizer_.Init(window_, fontSet);
    return recognizer_.SampleText(rect, ink, paper, 0, 1, true);
  }

 private:
  FakeDesktop desktop_;
  ScreenCapture capture_;
  TextRecog recognizer_;
  WindowId window_ = 0;
};

Rect ReadRect(const practice::Layout& layout, const std::string& name) {
  const auto& r = layout.reads.at(name);
  return {layout.anchor.x + r[0], layout.anchor.y + r[1], layout.anchor.x + r[2], layout.anchor.y + r[3]};
}

Bitmap Crop(const Bitmap& frame, int32_t left, int32_t top, int32_t w, int32_t h) {
  Bitmap out(w, h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) out.at(x, y) = frame.at(left + x, top + y);
  }
  return out;
}

// A glyph's sample: the first glyph read in the rectangle of a frame that
// shows it; nothing when the frame shows no glyph there.
struct GlyphSource {
  char character;
  Bitmap frame;
};

std::optional<FontSetTemplates> SampleFont(FrameSampler& sampler, int32_t fontSet, const Rect& rect, uint32_t ink,
                                           uint32_t paper, const std::vector<GlyphSource>& sources) {
  FontSetTemplates set;
  set.id = fontSet;
  for (const GlyphSource& source : sources) {
    const std::vector<GlyphSample> samples = sampler.Sample(source.frame, rect, fontSet, ink, paper);
    if (samples.empty() || samples.front().empty()) {
      std::cerr << "karvelo-inspect: no glyph '" << source.character << "' for font set " << fontSet << "\n";
      return std::nullopt;
    }
    set.glyphs.push_back({source.character, samples.front()});
  }
  return set;
}

std::optional<std::vector<int32_t>> SampleGlyphTable(const practice::Art& art) {
  using practice::RenderFrame;
  FrameSampler sampler;
  std::vector<GlyphSource> tokens, ranks, bets;
  for (char c : std::string_view("8695147032")) tokens.push_back({c, RenderFrame(art, "a", practice::ShowingNumbers(c - '0', 1))});
  for (char c : std::string_view("51234")) bets.push_back({c, RenderFrame(art, "a", practice::ShowingNumbers(1000, c - '0'))});
  for (char c : std::string_view("4QK83JA527196")) {
    const char rank = c == '1' ? 'T' : c;  // the ten is read by its "1"
    const int spade = 13 + static_cast<int>(kRankCharacters.find(rank));
    ranks.push_back({c, RenderFrame(art, "a", practice::ShowingCard(spade))});
  }
  const practice::Layout& layout = art.layout;
  auto tokenSet = SampleFont(sampler, FONT_TOKENS, ReadRect(layout, "tokens"), kWhite, kBlack, tokens);
  auto rankSet = SampleFont(sampler, FONT_RANKS, ReadRect(layout, "corner"), kBlack, kWhite, ranks);
  auto betSet = SampleFont(sampler, FONT_BET, ReadRect(layout, "bet"), kWhite, kBlack, bets);
  if (!tokenSet || !rankSet || !betSet) return std::nullopt;
  const FontSetTemplates sets[] = {*tokenSet, *rankSet, *betSet};
  return BuildGlyphTable(sets);
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int RunCutMode(std::span<char*> args) {
  const auto paths = ParseCutArgs(args);
  if (!paths) {
    std::cerr << "usage: karvelo-inspect --cut " << kCutModeUsage << "\n";
    return 2;
  }
  const auto art = practice::LoadArt(paths->practice);
  if (!art) {
    std::cerr << "karvelo-inspect: cannot read the practice table's art in " << paths->practice << "\n";
    return 1;
  }
  const std::filesystem::path out = paths->out;
  const std::filesystem::path templates = out / "res" / "templates";
  std::error_code error;
  std::filesystem::create_directories(templates, error);
  std::filesystem::create_directories(out / "src" / "recog", error);

  const practice::Layout& layout = art->layout;
  for (const practice::TemplateCut& cut : layout.templates) {
    const auto state = practice::ShowcaseState(cut.shows);
    if (!state) {
      std::cerr << "karvelo-inspect: template " << cut.id << " shows unknown state " << cut.shows << "\n";
      return 1;
    }
    const Bitmap frame = practice::RenderFrame(*art, cut.look, *state);
    const Bitmap piece = Crop(frame, layout.anchor.x + cut.dx, layout.anchor.y + cut.dy, cut.w, cut.h);
    const auto file = templates / (std::to_string(cut.id) + ".png");
    if (!WritePngFile(file.string(), piece)) {
      std::cerr << "karvelo-inspect: cannot write " << file << "\n";
      return 1;
    }
  }

  const auto table = SampleGlyphTable(*art);
  if (!table) return 1;
  const auto source = out / "src" / "recog" / "glyph_table_data.cpp";
  if (!WriteText(source, GlyphTableSource(*table))) {
    std::cerr << "karvelo-inspect: cannot write " << source << "\n";
    return 1;
  }
  std::cout << "cut " << layout.templates.size() << " templates and " << table->size()
            << " glyph table values into " << out.string() << "\n";
  return 0;
}

}  // namespace karvelo
