#pragma once
#include <span>
#include <string_view>

namespace karvelo {

// Which top-level windows are never examined for the game, by text in their
// class name (case-sensitive substring), tested in this order.
std::span<const std::string_view> SkippedClassTexts();
// A window whose title contains this text is no candidate either.
inline constexpr std::string_view kSkippedTitleText = "Microsoft Store";

// A browser, for the zoom reset: the class name contains `classText`, and when
// `descendantTitle` is not empty, some descendant window's title contains it
// (compared without regard to case).
struct BrowserRule {
  std::string_view classText;
  std::string_view descendantTitle;
};

// Browser class names of the Windows desktop (kept for a Windows adapter).
std::span<const BrowserRule> WindowsBrowserRules();
// WM_CLASS class names of the browsers on an X11 desktop.
std::span<const BrowserRule> X11BrowserRules();

// Substring tests: exact, and ASCII case-insensitive.
bool ContainsText(std::string_view text, std::string_view part);
bool ContainsTextIgnoringCase(std::string_view text, std::string_view part);

}  // namespace karvelo
