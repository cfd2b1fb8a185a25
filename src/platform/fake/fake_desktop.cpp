#include "platform/fake/fake_desktop.h"

#include <algorithm>

namespace karvelo {

namespace {

bool Contains(const WindowRect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

FakeDesktop::FakeDesktop(Size screen) : screen_(screen) {}

WindowId FakeDesktop::AddWindow(FakeWindow window) {
  const WindowId id = nextId_++;
  nodes_[id] = Node{std::move(window), 0, {}};
  topLevel_.insert(topLevel_.begin(), id);
  return id;
}

WindowId FakeDesktop::AddChild(WindowId parent, FakeWindow window) {
  auto it = nodes_.find(parent);
  if (it == nodes_.end()) return 0;
  const WindowId id = nextId_++;
  it->second.children.insert(it->second.children.begin(), id);
  nodes_[id] = Node{std::move(window), parent, {}};
  return id;
}

FakeWindow& FakeDesktop::Window(WindowId w) { return nodes_.at(w).window; }

void FakeDesktop::Close(WindowId w) {
  auto it = nodes_.find(w);
  if (it == nodes_.end()) return;
  const std::vector<WindowId> children = it->second.children;
  for (WindowId child : children) Close(child);
  const WindowId parent = it->second.parent;
  std::vector<WindowId>& siblings = parent ? nodes_.at(parent).children : topLevel_;
  std::erase(siblings, w);
  nodes_.erase(w);
  if (foreground_ == w) foreground_ = 0;
}

void FakeDesktop::Raise(WindowId w) {
  if (std::erase(topLevel_, w)) topLevel_.insert(topLevel_.begin(), w);
}

void FakeDesktop::Lower(WindowId w) {
  if (std::erase(topLevel_, w)) topLevel_.push_back(w);
}

std::vector<Point> FakeDesktop::PressPositions(MouseButton b) const {
  std::vector<Point> out;
  for (const InputEvent& e : events_) {
    if (e.type == InputEvent::Type::ButtonDown && e.button == b) out.push_back(e.cursor);
  }
  return out;
}

const FakeDesktop::Node* FakeDesktop::Find(WindowId w) const {
  auto it = nodes_.find(w);
  return it == nodes_.end() ? nullptr : &it->second;
}

// A window can be seen when it and all its ancestors are visible and its
// top-level window is not minimised.
bool FakeDesktop::ShownOnScreen(const Node& node) const {
  for (const Node* n = &node; n; n = Find(n->parent)) {
    if (!n->window.visible) return false;
    if (n->parent == 0 && n->window.minimized) return false;
  }
  return true;
}

std::vector<WindowId> FakeDesktop::TopLevelWindows() { return topLevel_; }

bool FakeDesktop::Exists(WindowId w) { return w == kDesktopWindow || Find(w) != nullptr; }

std::string FakeDesktop::ClassName(WindowId w) {
  const Node* n = Find(w);
  return n ? n->window.className : std::string();
}

std::string FakeDesktop::Title(WindowId w) {
  const Node* n = Find(w);
  return n ? n->window.title : std::string();
}

bool FakeDesktop::GetWindowRect(WindowId w, WindowRect& out) {
  if (w == kDesktopWindow) {
    out = WindowRect{0, 0, screen_.width, screen_.height};
    return true;
  }
  const Node* n = Find(w);
  if (!n) return false;
  out = n->window.rect;
  return true;
}

bool FakeDesktop::IsVisible(WindowId w) {
  if (w == kDesktopWindow) return true;
  const Node* n = Find(w);
  if (!n) return false;
  for (const Node* a = n; a; a = Find(a->parent)) {
    if (!a->window.visible) return false;
  }
  return true;
}

bool FakeDesktop::IsMinimized(WindowId w) {
  const Node* n = Find(w);
  return n && n->window.minimized;
}

bool FakeDesktop::IsSpecialWindow(WindowId w) {
  const Node* n = Find(w);
  return n && n->window.special;
}

void FakeDesktop::AppendDescendants(WindowId w, std::vector<WindowId>& out) const {
  const Node* n = Find(w);
  if (!n) return;
  for (WindowId child : n->children) {
    out.push_back(child);
    AppendDescendants(child, out);
  }
}

std::vector<WindowId> FakeDesktop::Descendants(WindowId w) {
  std::vector<WindowId> out;
  if (w == kDesktopWindow) {
    for (WindowId top : topLevel_) {
      out.push_back(top);
      AppendDescendants(top, out);
    }
  } else {
    AppendDescendants(w, out);
  }
  return out;
}

WindowId FakeDesktop::InnermostAt(const std::vector<WindowId>& siblings, Point p) const {
  for (WindowId id : siblings) {
    const Node& node = nodes_.at(id);
    if (!ShownOnScreen(node) || !Contains(node.window.rect, p)) continue;
    const WindowId inner = InnermostAt(node.children, p);
    return inner ? inner : id;
  }
  return 0;
}

WindowId FakeDesktop::WindowAt(Point screen) {
  const WindowId w = InnermostAt(topLevel_, screen);
  return w ? w : kDesktopWindow;
}

WindowId FakeDesktop::TopLevelAncestor(WindowId w) {
  if (w == kDesktopWindow) return w;
  const Node* n = Find(w);
  if (!n) return 0;
  while (n->parent) {
    w = n->parent;
    n = Find(w);
  }
  return w;
}

// Activation as a window manager does it: the window comes to the front and
// is restored when it was minimised.
bool FakeDesktop::SetForeground(WindowId w) {
  ++foregroundRequests_;
  Node* n = nodes_.count(w) ? &nodes_.at(w) : nullptr;
  if (!n || n->parent) return false;
  n->window.minimized = false;
  Raise(w);
  foreground_ = w;
  return true;
}

bool FakeDesktop::CaptureScreen(int32_t left, int32_t top, int32_t right, int32_t bottom, Bitmap& out) {
  if (right < left || bottom < top) return false;
  lastCapture_ = {left, top, right + 1, bottom + 1};
  out = Bitmap(right - left + 1, bottom - top + 1, 0);
  const WindowRect screenRect{0, 0, screen_.width, screen_.height};
  for (int32_t y = top; y <= bottom; ++y) {
    for (int32_t x = left; x <= right; ++x) {
      if (Contains(screenRect, {x, y})) out.at(x - left, y - top) = background_;
    }
  }
  // Paint back to front so the frontmost window ends up on top.
  for (auto it = topLevel_.rbegin(); it != topLevel_.rend(); ++it) {
    const Node& node = nodes_.at(*it);
    if (!ShownOnScreen(node)) continue;
    const FakeWindow& win = node.window;
    const int32_t x0 = std::max({left, win.rect.left, 0});
    const int32_t y0 = std::max({top, win.rect.top, 0});
    const int32_t x1 = std::min({right + 1, win.rect.right, screen_.width});
    const int32_t y1 = std::min({bottom + 1, win.rect.bottom, screen_.height});
    for (int32_t y = y0; y < y1; ++y) {
      for (int32_t x = x0; x < x1; ++x) {
        const int32_t cx = x - win.rect.left;
        const int32_t cy = y - win.rect.top;
        const bool inContent = cx < win.content.width && cy < win.content.height;
        out.at(x - left, y - top) = inContent ? win.content.at(cx, cy) : win.fill;
      }
    }
  }
  return true;
}

void FakeDesktop::Record(InputEvent::Type type, MouseButton b, Key k) {
  InputEvent event;
  event.type = type;
  event.cursor = cursor_;
  event.button = b;
  event.key = k;
  event.tick = clock_ ? clock_->TickCount() : 0;
  events_.push_back(event);
  if (hook_) hook_(event);
}

void FakeDesktop::MoveMouse(Point screen) {
  cursor_ = screen;
  Record(InputEvent::Type::Move);
}

void FakeDesktop::Button(MouseButton b, bool down) {
  buttonDown_[Index(b)] = down;
  Record(down ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp, b);
}

void FakeDesktop::KeyEvent(Key k, bool down) {
  if (k == Key::Control) controlDown_ = down;
  Record(down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, MouseButton::Left, k);
}

}  // namespace karvelo
