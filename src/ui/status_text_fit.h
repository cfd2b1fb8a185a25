#pragma once
#include <functional>
#include <string>

namespace karvelo {

// A status text as its pane shows it. Whole when it fits; otherwise cut after
// the last word that fits, with "..." after it (within a word only when not
// even the first word fits), and the whole text belongs in the pane's tooltip.
struct FittedText {
  std::string shown;
  bool shortened = false;
};

// `measure` gives a text's width in pixels at the pane's font.
FittedText FitStatusText(const std::string& text, int width, const std::function<int(const std::string&)>& measure);

}  // namespace karvelo
