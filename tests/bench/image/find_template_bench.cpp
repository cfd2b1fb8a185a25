// One anchor search phase at its worst: the 7 x 23 anchor template over a
// 640 x 512 region that does not hold it, with the anchor search's tolerance
// of 35. The same search with OpenCV's matchTemplate (squared differences,
// best position) runs beside it; both start from the same bitmaps.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <array>

#include "screen/pixel_search.h"

namespace karvelo {
namespace {

constexpr std::array<uint32_t, 23> kGradient = {
    0xfadd02, 0xf9dc02, 0xf8da02, 0xf8d902, 0xf7d801, 0xf6d701, 0xf5d601, 0xf4d501, 0xf3d301, 0xf2d201, 0xf1d101, 0xf1d001,
    0xf0cf01, 0xefce01, 0xeecd01, 0xedcb01, 0xecca01, 0xebc901, 0xebc801, 0xeac700, 0xe9c600, 0xe8c400, 0xe7c300};

Bitmap AnchorTemplate() {
  Bitmap anchor(7, 23);
  for (int32_t y = 0; y < 23; ++y) {
    for (int32_t x = 0; x < 7; ++x) anchor.at(x, y) = x < 2 ? Rgb(238, 145, 12) : kGradient[y];
  }
  return anchor;
}

// "noise": a varied picture, most candidates fail at their first pixel;
// "orange": the template's first columns everywhere, every candidate fails
// only at its third pixel.
Bitmap Haystack(bool orange) {
  Bitmap haystack(640, 512);
  uint32_t state = 12345;
  for (uint32_t& pixel : haystack.pixels) {
    state = state * 1103515245u + 12345u;
    pixel = orange ? Rgb(238, 145, 12) : (state >> 8) & 0xFFFFFF;
  }
  return haystack;
}

cv::Mat ToMat(const Bitmap& bitmap) {
  cv::Mat mat(bitmap.height, bitmap.width, CV_8UC3);
  for (int32_t y = 0; y < bitmap.height; ++y) {
    auto* row = mat.ptr<cv::Vec3b>(y);
    for (int32_t x = 0; x < bitmap.width; ++x) {
      const uint32_t c = bitmap.at(x, y);
      row[x] = {BlueOf(c), GreenOf(c), RedOf(c)};
    }
  }
  return mat;
}

void BM_FindTemplate(benchmark::State& state) {
  const Bitmap haystack = Haystack(state.range(0) != 0);
  const Bitmap templ = AnchorTemplate();
  matchTolerance = 35;
  for (auto _ : state) {
    Point at;
    benchmark::DoNotOptimize(FindTemplate(haystack, templ, at));
  }
  matchTolerance = 0;
}

void BM_OpenCvMatchTemplate(benchmark::State& state) {
  const Bitmap haystack = Haystack(state.range(0) != 0);
  const Bitmap templ = AnchorTemplate();
  for (auto _ : state) {
    cv::Mat scores;
    cv::matchTemplate(ToMat(haystack), ToMat(templ), scores, cv::TM_SQDIFF);
    double best = 0;
    cv::Point where;
    cv::minMaxLoc(scores, &best, nullptr, &where, nullptr);
    benchmark::DoNotOptimize(where);
  }
}

BENCHMARK(BM_FindTemplate)->ArgName("orange")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCvMatchTemplate)->ArgName("orange")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karvelo
