// The recognizer on arbitrary pictures, rectangles and settings, and the glyph
// matcher on arbitrary tables and samples: no crash, no read outside a picture
// or a table.
#include <fuzzer/FuzzedDataProvider.h>

#include "platform/fake/fake_desktop.h"
#include "recog/glyph_match.h"
#include "recog/glyph_table.h"
#include "recog/parse_number.h"
#include "recog/text_recog.h"
#include "support/fuzzed_bitmap.h"

using namespace karvelo;

namespace {

constexpr int32_t kFontSets[] = {FONT_TOKENS, FONT_RANKS, FONT_BET, 2004};

void ReadPicture(FuzzedDataProvider& data) {
  FakeDesktop desktop;
  FakeWindow window;
  window.content = test::FuzzedBitmap(data, 48);
  // The desktop shows whole pictures only; odd pixel counts are the search fuzzer's.
  window.content.pixels.resize(static_cast<size_t>(window.content.width) * window.content.height);
  window.rect = {10, 10, 10 + data.ConsumeIntegralInRange<int32_t>(1, 48), 10 + data.ConsumeIntegralInRange<int32_t>(1, 48)};
  const WindowId id = desktop.AddWindow(window);
  ScreenCapture capture(desktop);
  capture.CaptureWindow(id);

  TextRecog recognizer(capture);
  recognizer.Init(data.ConsumeBool() ? id : desktop.DesktopWindow(), kFontSets[data.ConsumeIntegralInRange<size_t>(0, 3)]);
  const uint32_t ink = test::kFuzzColours[data.ConsumeIntegralInRange<size_t>(0, 5)];
  const uint32_t paper = test::kFuzzColours[data.ConsumeIntegralInRange<size_t>(0, 5)];
  const int tolerance = data.ConsumeIntegralInRange<int>(0, 64);
  const Rect rect{data.ConsumeIntegralInRange<int32_t>(-8, 56), data.ConsumeIntegralInRange<int32_t>(-8, 56),
                  data.ConsumeIntegralInRange<int32_t>(-8, 56), data.ConsumeIntegralInRange<int32_t>(-8, 56)};
  const int glyphGap = data.ConsumeIntegralInRange<int>(-3, 5);
  const std::string text = recognizer.ReadText(rect, ink, paper, tolerance, glyphGap, data.ConsumeBool());
  if (text.size() > static_cast<size_t>(std::max<int64_t>(rect.width(), 0))) __builtin_trap();
  ParseNumber(text);

  recognizer.ReadGlyph(test::FuzzedBitmap(data, 24), ink, paper, tolerance);
  TextRecog::FindGlyphStart(window.content, data.ConsumeIntegral<int32_t>(), data.ConsumeIntegral<int32_t>(),
                            data.ConsumeIntegral<int32_t>(), ink);
  TextRecog::FindGlyphEnd(window.content, data.ConsumeIntegral<int32_t>(), data.ConsumeIntegral<int32_t>(),
                          data.ConsumeIntegral<int32_t>(), ink);
}

// Small values, so that row ends, glyph ends and set marks come up often.
std::vector<int32_t> SmallValues(FuzzedDataProvider& data, size_t maxCount) {
  std::vector<int32_t> values(data.ConsumeIntegralInRange<size_t>(0, maxCount));
  for (int32_t& v : values) {
    const uint8_t pick = data.ConsumeIntegral<uint8_t>();
    v = pick < 200 ? static_cast<int32_t>(pick % 12) - 2 : pick < 230 ? 2000 + pick % 4 : data.ConsumeIntegral<int32_t>();
  }
  return values;
}

void MatchArbitrary(FuzzedDataProvider& data) {
  std::vector<int32_t> table = SmallValues(data, 200);
  GlyphSample sample = SmallValues(data, 60);
  sample.push_back(kSampleEnd);
  MatchGlyph(table, kFontSets[data.ConsumeIntegralInRange<size_t>(0, 3)], sample);
  MatchGlyph(GlyphTable(), kFontSets[data.ConsumeIntegralInRange<size_t>(0, 3)], sample);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  if (data.ConsumeBool()) {
    ReadPicture(data);
  } else {
    MatchArbitrary(data);
  }
  return 0;
}
