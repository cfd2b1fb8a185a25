#include "ui/status_text_fit.h"

namespace karvelo {
namespace {

constexpr const char* kEllipsis = "...";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest head of `text` that, with the ellipsis, fits; cuts only where
// `cutAllowed` says so.
std::string LongestHead(const std::string& text, int width, const std::function<int(const std::string&)>& measure,
                        const std::function<bool(size_t)>& cutAllowed) {
  for (size_t length = text.size(); length > 0; --length) {
    if (!cutAllowed(length)) continue;
    std::string head = text.substr(0, length);
    while (!head.empty() && (head.back() == ' ' || head.back() == ',' || head.back() == ':')) head.pop_back();
    if (head.empty()) continue;
    if (measure(head + kEllipsis) <= width) return head + kEllipsis;
  }
  return {};
}

}  // namespace

FittedText FitStatusText(const std::string& text, int width, const std::function<int(const std::string&)>& measure) {
  if (measure(text) <= width) return {text, false};
  std::string shown = LongestHead(text, width, measure, [&](size_t length) { return text[length] == ' '; });
  if (shown.empty()) {
    shown = LongestHead(text, width, measure, [&](size_t length) { return !IsContinuationByte(text[length]); });
  }
  return {shown.empty() ? std::string(kEllipsis) : shown, true};
}

}  // namespace karvelo
