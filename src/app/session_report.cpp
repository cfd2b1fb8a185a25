#include "app/session_report.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/trainer.h"
#include "engine/expert_hold.h"
#include "platform/shell.h"

namespace karvelo {
namespace {

constexpr double kChartWidth = 640;
constexpr double kChartHeight = 240;
constexpr double kMargin = 40;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// A polyline of values over the hands, scaled to the chart's plot area
// between low and high.
std::string Polyline(const std::vector<double>& values, double low, double high, const char* colour,
                     const char* id) {
  const double span = high > low ? high - low : 1;
  const double step = values.size() > 1 ? (kChartWidth - 2 * kMargin) / (values.size() - 1) : 0;
  std::string points;
  for (size_t i = 0; i < values.size(); ++i) {
    const double x = kMargin + step * i;
    const double y = kChartHeight - kMargin - (values[i] - low) / span * (kChartHeight - 2 * kMargin);
    points += (i ? " " : "") + Number(x) + "," + Number(y);
  }
  return "<polyline id=\"" + std::string(id) + "\" fill=\"none\" stroke=\"" + colour +
         "\" stroke-width=\"2\" points=\"" + points + "\"/>";
}

// A chart of values over the hands; with fromZero its scale starts at 0.
std::string Chart(const char* title, const std::vector<double>& values, bool fromZero, const char* colour,
                  const char* id) {
  double low = 0, high = 1;
  if (!values.empty()) {
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    low = fromZero ? std::min(0.0, *least) : *least;
    high = *most;
  }
  std::string svg = "<h2>" + std::string(title) + "</h2>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    Number(kChartWidth) + "\" height=\"" + Number(kChartHeight) + "\" role=\"img\">";
  svg += "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"#fafafa\" stroke=\"#ccc\"/>";
  svg += "<text x=\"4\" y=\"" + Number(kMargin - 4) + "\" font-size=\"12\">" + Number(high) + "</text>";
  svg += "<text x=\"4\" y=\"" + Number(kChartHeight - kMargin + 14) + "\" font-size=\"12\">" + Number(low) +
         "</text>";
  svg += "<text x=\"" + Number(kChartWidth - kMargin) + "\" y=\"" + Number(kChartHeight - 8) +
         "\" font-size=\"12\" text-anchor=\"end\">hand " + std::to_string(values.size()) + "</text>";
  svg += Polyline(values, low, high, colour, id);
  return svg + "</svg>\n";
}

std::string Row(const std::string& name, const std::string& value) {
  return "<tr><th>" + name + "</th><td>" + value + "</td></tr>\n";
}

}  // namespace

std::string SessionReportPage(const std::vector<SessionHand>& hands) {
  std::vector<double> tokens, cost;
  TrainerTotals byHand;
  for (const SessionHand& entry : hands) {
    tokens.push_back(entry.hand.tokens);
    if (!entry.hand.autoPlayed) byHand.Add(entry.verdict, CoinsOfBet(entry.hand.bet));
    cost.push_back(byHand.cost);
  }
  const std::vector<std::string> totals = byHand.Lines();
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Karvelo session report</title>\n"
      "<style>body{font-family:sans-serif;margin:2em}th{text-align:left;padding-right:1em}</style></head>\n"
      "<body>\n<h1>Karvelo session report</h1>\n<table id=\"totals\">\n";
  page += Row("Hands played", std::to_string(hands.size()));
  page += Row("Held by hand", std::to_string(byHand.hands));
  page += Row("Mistakes", std::to_string(byHand.mistakes));
  page += Row("Cost of mistakes", CoinsText(byHand.cost) + " coins");
  page += Row("Return of your holds", totals[1]);
  page += Row("Tokens at the end", hands.empty() ? "-" : std::to_string(hands.back().hand.tokens));
  page += "</table>\n";
  page += Chart("Tokens over the hands", tokens, false, "#1f5fbf", "tokens");
  page += Chart("Cumulative cost of mistakes (coins)", cost, true, "#c0392b", "cost");
  return page + "</body></html>\n";
}

bool OpenSessionReport(const std::vector<SessionHand>& hands, const std::string& path, Shell& shell) {
  const std::filesystem::path file(path);
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << SessionReportPage(hands);
    if (!out.flush()) return false;
  }
  return shell.Open(path);
}

}  // namespace karvelo
