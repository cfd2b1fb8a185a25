// The page is served as plain files and keeps its own copy of the pay tables;
// its script, run in Chromium, must give the rows, names and labels of the
// C++ side (engine/pay_rows.h and the in-process practice table).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/pay_rows.h"
#include "practice/cpp/art.h"
#include "practice/cpp/game.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace karvelo::practice {
namespace {

namespace fs = std::filesystem;

// What the page's own functions make of each table it names.
constexpr const char* kPageScript = R"(
var out = {royal: Practice.ROYAL_PAY_BELOW_MAX, max: Practice.MAX_PAY, tables: {}};
Object.keys(Practice.PAY_TABLES).forEach(function (name) {
  var pays = Practice.payTable(name);
  out.tables[name] = {pays: pays, labels: Practice.payLabels(pays)};
});
document.body.textContent = JSON.stringify(out);
)";

// game.js run by headless Chromium; the JSON the script left in the page.
nlohmann::json RunPageScript(const test::TempDir& dir) {
  const fs::path page = dir.path() / "pays.html";
  const fs::path script = fs::path(DefaultPracticeDirectory()) / "game.js";
  std::ofstream(page) << "<!DOCTYPE html><html><body><script src=\"file://" << script.string()
                      << "\"></script><script>" << kPageScript << "</script></body></html>";
  const ToolRun run = RunTool("/usr/bin/chromium", "--headless --no-sandbox --disable-gpu --no-first-run "
                                                   "--user-data-dir=" + dir.File("profile") +
                                                   " --dump-dom file://" + page.string());
  EXPECT_EQ(run.status, 0) << run.err;
  const size_t open = run.out.find("<body>");
  const size_t close = run.out.rfind("</body>");
  if (open == std::string::npos || close == std::string::npos || close < open) {
    ADD_FAILURE() << "no page body in:\n" << run.out << run.err;
    return {};
  }
  return nlohmann::json::parse(run.out.substr(open + 6, close - open - 6), nullptr, false);
}

TEST(PracticePagePayTables, AreTheNamedTablesOfTheCppSide) {
  const test::TempDir dir("karvelo-page-pays");
  const nlohmann::json page = RunPageScript(dir);
  ASSERT_TRUE(page.is_object()) << page;
  EXPECT_EQ(page["royal"], kRoyalPerCoinBelowMax);
  EXPECT_EQ(page["max"], kMaxPayPerCoin);
  ASSERT_EQ(page["tables"].size(), kNamedPayTables.size()) << page["tables"];
  for (const NamedPayTable& table : kNamedPayTables) {
    std::string name(table.shortName);
    name[name.find('/')] = '-';  // the page's name: ?pay=8-5
    SCOPED_TRACE(name);
    ASSERT_TRUE(page["tables"].contains(name)) << page["tables"];
    const nlohmann::json& shown = page["tables"][name];
    EXPECT_EQ(shown["pays"].get<Pays>(), table.row);
    EXPECT_EQ(PayTableOf(name), table.row);
    const auto labels = PayLabels(table.row);
    if (labels) {
      EXPECT_EQ(shown["labels"], nlohmann::json(*labels));
    } else {
      EXPECT_TRUE(shown["labels"].is_null()) << shown["labels"];
    }
  }
}

}  // namespace
}  // namespace karvelo::practice
