#include "advise_mode.h"

#include <iostream>
#include <string>

#include "engine/hand_text.h"
#include "engine/hold_chain.h"

namespace karvelo {
namespace {

std::string HeldCards(const Hand& hand) {
  std::string text;
  for (const card& c : hand) {
    if (!c.held) continue;
    if (!text.empty()) text += ' ';
    text += CardText(c);
  }
  return text;
}

// With --plain, the line for an input that is not a hand, so that output
// lines stay aligned with input lines.
constexpr const char* kNoHandMarker = "?";

// Answers one hand; false when it is malformed, which is reported once on
// standard error.
bool Advise(const std::string& text, const std::string& where, bool plain) {
  std::string error;
  auto hand = ParseHand(text, error);
  if (!hand) {
    std::cerr << "karvelo-advise: " << where << " \"" << text << "\": " << error << "\n";
    if (plain) std::cout << kNoHandMarker << "\n";
    return false;
  }
  const HoldChain chain = RunHoldChain(*hand);
  const std::string held = HeldCards(*hand);
  if (plain) {
    std::cout << (held.empty() ? "-" : held) << "\n";
  } else {
    std::cout << text << "  ->  " << (held.empty() ? "hold nothing" : "hold " + held)
              << "  (rule " << static_cast<int>(chain.rule) << ": " << HoldRuleName(chain.rule)
              << ")\n";
  }
  return true;
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

int RunAdvice(const CommandLine& line) {
  const bool plain = line.Has("--plain");
  bool allGood = true;
  if (!line.hands.empty()) {
    for (size_t i = 0; i < line.hands.size(); ++i) {
      allGood &= Advise(line.hands[i], "argument " + std::to_string(i + 1), plain);
    }
  } else {
    size_t number = 0;
    for (std::string text; std::getline(std::cin, text);) {
      ++number;
      if (IsBlank(text)) {
        if (plain) std::cout << kNoHandMarker << "\n";
        continue;
      }
      if (text.ends_with('\r')) text.pop_back();
      allGood &= Advise(text, "line " + std::to_string(number), plain);
    }
  }
  return allGood ? 0 : 1;
}

}  // namespace karvelo
