#include "screen/window_class_rules.h"

#include <algorithm>
#include <array>

namespace karvelo {

namespace {

// Shell parts, docks, dialogs and other programs' tool windows that can be
// large and in front but never show the game.
constexpr std::array<std::string_view, 40> kSkippedClassTexts = {
    "ThumbnailClass",        "Button",
    "Shell_TrayWnd",         "Progman",
    "SysListView32",         "SHELLDLL_DefView",
    "SysHeader",             "CabinetWClass",
    "Desktop User Picture",  "DV2ControlHost",
    "SideBar",               "tooltips_class",
    "WorkerW",               "Internet Explorer_Hidden",
    "ComboLBox",             "ThumbnailStackClass",
    "#32770",                "libBRDlg",
    "TCallMonitorForm",      "HwndWrapper",
    "WindowsForms",          "ACMON",
    "YahooBuddyMain",        "ROCKETDOCK",
    "wndclass NumLock OSD",  "BasicWindow",
    "TStarForm",             "RfFloatingBar",
    "TForm1",                "Afx:0000000000400000:0",
    "CompatWindowDesktop",   "StartMenuSearchPane",
    "MagnifierWindow",       "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow", "PokkiSimpleAppClass",
    "OSKMainClass",          "CisMainWizard",
    "OtakuSoftware",         "Qt5QWindow",
};

constexpr std::array<BrowserRule, 4> kWindowsBrowsers = {{
    {"IEFrame", ""},
    {"Chrome_WidgetWin_1", ""},
    {"MozillaWindowClass", ""},
    {"ApplicationFrameWindow", "Microsoft Edge"},
}};

// WM_CLASS class names: Debian Chromium, Google Chrome, Firefox (older and
// newer spellings, ESR) and Microsoft Edge.
constexpr std::array<BrowserRule, 5> kX11Browsers = {{
    {"Chromium", ""},
    {"Google-chrome", ""},
    {"Firefox", ""},
    {"firefox", ""},
    {"Microsoft-edge", ""},
}};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::span<const std::string_view> SkippedClassTexts() { return kSkippedClassTexts; }
std::span<const BrowserRule> WindowsBrowserRules() { return kWindowsBrowsers; }
std::span<const BrowserRule> X11BrowserRules() { return kX11Browsers; }

bool ContainsText(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool ContainsTextIgnoringCase(std::string_view text, std::string_view part) {
  const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                              [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
  return it != text.end() || part.empty();
}

}  // namespace karvelo
