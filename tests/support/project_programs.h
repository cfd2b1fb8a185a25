#pragma once
// The paths of the programs the project ships, for tests set up with
// karvelo_test_programs() (cmake/TestPrograms.cmake).
#include <sstream>
#include <string>
#include <vector>

namespace karvelo::test {

inline std::vector<std::string> ProjectPrograms() {
  std::vector<std::string> programs;
  std::istringstream list(KARVELO_PROGRAMS);
  for (std::string program; std::getline(list, program, '|');) programs.push_back(program);
  return programs;
}

}  // namespace karvelo::test
