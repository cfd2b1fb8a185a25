#include "assistant_window.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "app/control_ids.h"
#include "pane_reader_wx.h"
#include "platform/resources.h"
#include "screen/png_io.h"
#include "ui/button_pictures.h"
#include "ui/display_panel_model.h"
#include "ui/main_window_layout.h"

namespace karvelo::e2e {

namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kStatusTexts{"",
                                            "Game Not Found",
                                            "Searching for game area",
                                            "searching for game area",
                                            "Monitoring game...",
                                            "Thinking...",
                                            "Playing..."};

// The practice table's card area (the panel's card picture) and card click
// points, relative to the area's top-left corner: x 10 + 75 i, y 14.
constexpr Size kCardArea{376, 187};
constexpr Point kCardAreaFromAnchor{-383, 24};
constexpr int kFirstCardX = 10;
constexpr int kCardPitch = 75;
constexpr int kCardClickY = 14;
constexpr int kCardTipTolerance = 6;

Bitmap Picture(int number) { return DecodePng(platform::EmbeddedResource(PictureResourceName(number))); }

// Where the panel draws the mark's tip for a point of the card area.
Point PanelPoint(int x, int y) {
  const double sx = std::min(kCardArea.width, DisplayPanelModel::kCardPictureBox.width) / double(kCardArea.width);
  const double sy = std::min(kCardArea.height, DisplayPanelModel::kCardPictureBox.height) / double(kCardArea.height);
  return {static_cast<int>(sx * x) + DisplayPanelModel::kCardPictureAt.x,
          static_cast<int>(sy * y) + DisplayPanelModel::kCardPictureAt.y};
}

int64_t PictureDistance(const Bitmap& shot, const WindowRect& at, const Bitmap& picture) {
  int64_t distance = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t a = shot.at(at.left + x, at.top + y), b = picture.at(x, y);
      distance += std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) + std::abs(BlueOf(a) - BlueOf(b));
    }
  }
  return distance;
}

int64_t BestDistance(const Bitmap& shot, const WindowRect& at, const ButtonPictures& pictures) {
  int64_t best = std::numeric_limits<int64_t>::max();
  for (int number : {pictures.normal, pictures.hot, pictures.pressed, pictures.disabled}) {
    best = std::min(best, PictureDistance(shot, at, Picture(number)));
  }
  return best;
}

// Top-left corners where the mark's opaque (non-white) pixels all match.
std::optional<Point> FindMark(const Bitmap& shot, const WindowRect& area, const Bitmap& mark) {
  constexpr uint32_t kTransparent = Rgb(255, 255, 255);
  for (int top = area.top; top + mark.height <= area.bottom; ++top) {
    for (int left = area.left; left + mark.width <= area.right; ++left) {
      bool all = true;
      for (int y = 0; y < mark.height && all; ++y) {
        for (int x = 0; x < mark.width && all; ++x) {
          const uint32_t m = mark.at(x, y) & 0xFFFFFF;
          all = m == kTransparent || (shot.at(left + x, top + y) & 0xFFFFFF) == m;
        }
      }
      if (all) return Point{left, top};
    }
  }
  return std::nullopt;
}

// Every text that differs from `text` in one digit of one of its numbers:
// a digit changed, dropped, or added at either end of the number.
std::vector<std::string> OneDigitEdits(const std::string& text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::vector<std::string> edits;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool startsNumber = isDigit(text[i]) && (i == 0 || !isDigit(text[i - 1]));
    const bool endsNumber = i > 0 && isDigit(text[i - 1]) && !isDigit(text[i]);
    if (isDigit(text[i])) edits.push_back(text.substr(0, i) + text.substr(i + 1));
    for (char d = '0'; d <= '9'; ++d) {
      if (isDigit(text[i]) && d != text[i]) edits.push_back(text.substr(0, i) + d + text.substr(i + 1));
      if (startsNumber || endsNumber) edits.push_back(text.substr(0, i) + d + text.substr(i));
    }
  }
  if (!text.empty() && isDigit(text.back())) {
    for (char d = '0'; d <= '9'; ++d) edits.push_back(text + d);
  }
  return edits;
}

struct ClientGeometry {
  Point origin;
  Size size;
};

// The rows of the skin that nothing covers: the client area starts where they are.
constexpr int kSkinTopRows = 8;
constexpr int kMostMenuBarRows = 100;

bool SkinTopAt(const Bitmap& shot, const Bitmap& skin, int top) {
  const int width = std::min(shot.width, skin.width);
  for (int y = 0; y < kSkinTopRows; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((shot.at(x, top + y) & 0xFFFFFF) != (skin.at(x, y) & 0xFFFFFF)) return false;
    }
  }
  return true;
}

// The toolkit's client area inside the window: below the menu bar, where the
// skin begins. Empty while the skin is not shown.
ClientGeometry QueryClient(X11Desktop& desktop, WindowId window) {
  ClientGeometry g{};
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return g;
  XWindowAttributes attributes;
  Window child = 0;
  if (XGetWindowAttributes(display, window, &attributes)) {
    g.size = {attributes.width, attributes.height};
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &g.origin.x, &g.origin.y, &child);
  }
  XCloseDisplay(display);
  Bitmap shot;
  if (g.size.width <= 0 || g.size.height <= 0 ||
      !desktop.CaptureScreen(g.origin.x, g.origin.y, g.origin.x + g.size.width - 1,
                             g.origin.y + g.size.height - 1, shot)) {
    return g;
  }
  static const Bitmap skin = Picture(kSkinPicture);
  for (int top = 0; top <= kMostMenuBarRows && top + kSkinTopRows <= shot.height; ++top) {
    if (SkinTopAt(shot, skin, top)) {
      g.origin.y += top;
      g.size.height -= top;
      return g;
    }
  }
  return {};
}

}  // namespace

std::string PanePrefix(int pane) {
  switch (pane) {
    case 2: return "Games: ";
    case 3: return "Best: ";
    case 4: return "Tokens: ";
    default: return "";
  }
}

AssistantWindow::AssistantWindow(X11Desktop& desktop, WindowId window) : desktop_(desktop), window_(window) {}
AssistantWindow::~AssistantWindow() = default;

Point AssistantWindow::ClientOrigin() const { return QueryClient(desktop_, window_).origin; }
Size AssistantWindow::ClientSize() const { return QueryClient(desktop_, window_).size; }

Point AssistantWindow::ButtonCentre(int controlId) const {
  const WindowRect r = FixedButtonRect(controlId);
  const Point origin = ClientOrigin();
  return {origin.x + (r.left + r.right) / 2, origin.y + (r.top + r.bottom) / 2};
}

void AssistantWindow::ClickButton(int controlId) {
  // The press goes to the active window. During auto-play the
  // assistant's own clicks take the pointer away for a few milliseconds, and
  // its foreground keeper may bring the game back to the front at once (when
  // it found it behind before): the window is activated and the pointer put
  // on the button again until both have held for a moment, then pressed.
  const Point centre = ButtonCentre(controlId);
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (desktop_.Foreground() != window_) desktop_.SetForeground(window_);
    if (desktop_.CursorPos() != centre) desktop_.MoveMouse(centre);
    std::this_thread::sleep_for(100ms);
    if (desktop_.Foreground() == window_ && desktop_.CursorPos() == centre) break;
  }
  desktop_.Button(MouseButton::Left, true);
  std::this_thread::sleep_for(50ms);
  desktop_.Button(MouseButton::Left, false);
  std::this_thread::sleep_for(100ms);
}

Bitmap AssistantWindow::CaptureClient() {
  const ClientGeometry g = QueryClient(desktop_, window_);
  Bitmap shot;
  if (g.size.width <= 0 || g.size.height <= 0) return shot;
  desktop_.CaptureScreen(g.origin.x, g.origin.y, g.origin.x + g.size.width - 1, g.origin.y + g.size.height - 1, shot);
  return shot;
}

bool AssistantWindow::AutoPlayOn() {
  const Bitmap shot = CaptureClient();
  const WindowRect at = FixedButtonRect(ID_AUTOPLAY);
  if (shot.width < at.right || shot.height < at.bottom) return false;
  return BestDistance(shot, at, kAutoPlayOnPictures) < BestDistance(shot, at, kAutoPlayOffPictures);
}

const PaneReader* AssistantWindow::Panes(const Bitmap& shot) {
  if (shot.empty()) return nullptr;
  const Size size{shot.width, shot.height};
  if (!panes_ || panesFor_ != size) panes_ = std::make_unique<PaneReader>(size), panesFor_ = size;
  return panes_.get();
}

std::string AssistantWindow::StatusText() {
  const Bitmap shot = CaptureClient();
  const PaneReader* panes = Panes(shot);
  return panes ? panes->ReadChoice(shot, 0, kStatusTexts) : "";
}

std::optional<int> AssistantWindow::PaneNumber(int pane) {
  const Bitmap shot = CaptureClient();
  const PaneReader* panes = Panes(shot);
  if (panes == nullptr) return std::nullopt;
  const std::string prefix = PanePrefix(pane);
  const std::string text = panes->ReadAfter(shot, pane, prefix, "-0123456789");
  if (text.size() == prefix.size()) return std::nullopt;
  const std::string digits = text.substr(prefix.size());
  if (digits.find('-', 1) != std::string::npos || digits == "-") return std::nullopt;
  return std::stoi(digits);
}

bool AssistantWindow::NoteLineShows(int fromBottom, const std::string& text) {
  const Bitmap shot = CaptureClient();
  const WindowRect panel = TemplateRect(ID_DISPLAY);
  if (shot.width < panel.right || shot.height < panel.bottom) return false;
  // The note's lines stand at the bottom of the panel in a black box.
  const int top = panel.bottom - DisplayPanelModel::kNoteLineHeight * (fromBottom + 1);
  const WindowRect line{panel.left + DisplayPanelModel::kNoteLeft, top, panel.right,
                        top + DisplayPanelModel::kNoteLineHeight};
  const PaneReader reader({TextBox{line, Bitmap(line.width(), line.height(), Rgb(0, 0, 0)),
                                   DisplayPanelModel::kNoteFontPixels, Rgb(255, 255, 255)}});
  const int64_t shown = reader.Distance(shot, 0, text);
  for (const std::string& other : OneDigitEdits(text)) {
    if (reader.Distance(shot, 0, other) <= shown) return false;
  }
  return true;
}

std::optional<int64_t> AssistantWindow::CardPictureDistance(const Bitmap& tableFrame, Point anchor) {
  const Bitmap shot = CaptureClient();
  const WindowRect panel = TemplateRect(ID_DISPLAY);
  if (shot.width < panel.right || shot.height < panel.bottom) return std::nullopt;
  const Point start = PanelPoint(0, 0), end = PanelPoint(kCardArea.width, kCardArea.height);
  const Point area{anchor.x + kCardAreaFromAnchor.x, anchor.y + kCardAreaFromAnchor.y};
  Bitmap expected(end.x - start.x, (end.y - start.y) / 2);
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      expected.at(x, y) = tableFrame.at(area.x + x * kCardArea.width / (end.x - start.x),
                                        area.y + y * kCardArea.height / (end.y - start.y));
    }
  }
  return PictureDistance(shot, {panel.left + start.x, panel.top + start.y, 0, 0}, expected);
}

std::optional<int> AssistantWindow::HintMarkCard() {
  const Bitmap shot = CaptureClient();
  const WindowRect panel = TemplateRect(ID_DISPLAY);
  if (shot.width < panel.right || shot.height < panel.bottom) return std::nullopt;
  const auto mark = FindMark(shot, panel, Picture(kHintMarkPicture));
  if (!mark) return std::nullopt;
  const Point tip{mark->x - panel.left + DisplayPanelModel::kMarkHotSpot,
                  mark->y - panel.top + DisplayPanelModel::kMarkHotSpot};
  for (int card = 0; card < 5; ++card) {
    const Point expected = PanelPoint(kFirstCardX + kCardPitch * card, kCardClickY);
    if (std::abs(tip.x - expected.x) <= kCardTipTolerance && std::abs(tip.y - expected.y) <= kCardTipTolerance) {
      return card;
    }
  }
  return kNoCard;
}

}  // namespace karvelo::e2e
