#pragma once
// Runs one of the project's command-line tools from a test, without a shell.
#include <string>
#include <vector>

namespace karvelo {

struct ToolRun {
  std::string out;  // line ends as "\n" on every system
  std::string err;
  int status = -1;  // the exit status; -1 when the tool did not start or did not exit
};

// Runs the tool with the arguments, written as on a command line: words split
// at blanks, 'single' or "double" quotes group blanks into one word. Feeds
// `input` to its standard input; collects its output, errors and exit status.
ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::string& input = "");

namespace test {

// The words of a command line as described for RunTool.
std::vector<std::string> SplitArguments(const std::string& commandLine);

// Starts `argv` with standard input, output and error connected to the
// files and waits for it; the exit status, or -1.
int RunAndWait(const std::vector<std::string>& argv, const std::string& inFile, const std::string& outFile,
               const std::string& errFile);

}  // namespace test
}  // namespace karvelo
