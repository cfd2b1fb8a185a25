#include "ui/high_dpi_rule.h"

namespace karvelo {

namespace {

constexpr double kWidthFactor = 1.03;
constexpr WindowRect kHighDpiDisplayPanel{8, 11, 8 + 220, 11 + 180};

double HeightFactor(int dpi) {
  if (dpi <= 120) return 1.18;
  if (dpi <= 144) return 1.21;
  return 1.39;
}

}  // namespace

std::optional<HighDpiLayout> HighDpiRule(int dpiX, int dpiY, Size skin) {
  const int dpi = (dpiX + dpiY) / 2;
  if (dpi <= 96) return std::nullopt;
  const Size window{static_cast<int>(skin.width * kWidthFactor),
                    static_cast<int>(skin.height * HeightFactor(dpi))};
  return HighDpiLayout{window, kHighDpiDisplayPanel};
}

}  // namespace karvelo
