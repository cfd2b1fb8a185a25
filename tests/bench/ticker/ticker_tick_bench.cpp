// The ticker strip's 150 ms scroll tick on texts of 1 KB, 100 KB and 1 MB: the
// model's step with the strip's metrics measured once. Its cost should not
// grow with the text (the one-second selection tick rebuilds the text and
// does grow; feeds are refused above 64 KiB).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "ticker/ticker_strip_model.h"

namespace karvelo {
namespace {

TickerStripModel ModelWithText(size_t bytes, std::time_t now) {
  std::string text;
  while (text.size() < bytes) text += "Jacks or Better pays 9 for a full house and 6 for a flush. ";
  text.resize(bytes);
  TickerRecord record;
  const std::time_t hourAgo = now - 3600, inAnHour = now + 3600;
  localtime_r(&hourAgo, &record.start);
  localtime_r(&inAnHour, &record.end);
  record.duration = 1 << 30;
  record.tag = "ALL";
  record.text = std::move(text);
  return TickerStripModel({"ALL"}, {record}, now);
}

void BM_ScrollTick(benchmark::State& state) {
  TickerStripModel model = ModelWithText(static_cast<size_t>(state.range(0)), std::time(nullptr));
  TickerMetrics metrics;
  metrics.stripWidth = 240;  // the strip at 96 dpi
  metrics.glyphWidths.fill(6);
  model.SetMetrics(metrics);
  for (auto _ : state) benchmark::DoNotOptimize(model.OnScrollTick());
  state.SetLabel(std::to_string(state.range(0) / 1024) + " KiB text");
}
BENCHMARK(BM_ScrollTick)->Arg(1 << 10)->Arg(100 << 10)->Arg(1 << 20);

}  // namespace
}  // namespace karvelo
