#include "support/tool_run.h"

#include <filesystem>
#include <fstream>

#include "support/file_text.h"
#include "support/temp_dir.h"

namespace karvelo {
namespace {

std::string WithNewlines(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

}  // namespace

namespace test {

std::vector<std::string> SplitArguments(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (const char c : commandLine) {
    if (quote != 0) {
      if (c == quote) quote = 0; else word += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace test

ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::string& input) {
  const test::TempDir dir(std::filesystem::path(tool).stem().string());
  const auto inFile = dir.path() / "in";
  const auto outFile = dir.path() / "out";
  const auto errFile = dir.path() / "err";
  std::ofstream(inFile, std::ios::binary) << input;

  std::vector<std::string> argv{tool};
  for (std::string& word : test::SplitArguments(arguments)) argv.push_back(std::move(word));
  ToolRun run;
  run.status = test::RunAndWait(argv, inFile.string(), outFile.string(), errFile.string());
  run.out = WithNewlines(test::FileText(outFile));
  run.err = WithNewlines(test::FileText(errFile));
  return run;
}

}  // namespace karvelo
