#include "fake_page.h"

namespace karvelo::practice {

namespace {
constexpr uint32_t kPageBackground = Rgb(11, 14, 28);  // table.css
}

FakeTablePage::FakeTablePage(FakeDesktop& desktop, Table& table, WindowRect rect, Point canvasAt,
                             std::string className)
    : desktop_(desktop), table_(table), canvasAt_(canvasAt) {
  FakeWindow window;
  window.className = std::move(className);
  window.rect = rect;
  window.fill = kPageBackground;
  window_ = desktop_.AddWindow(std::move(window));
  Redraw();
  desktop_.SetInputHook([this](const InputEvent& event) { OnInput(event); });
}

FakeTablePage::~FakeTablePage() {
  desktop_.SetInputHook(nullptr);
  if (desktop_.Exists(window_)) desktop_.Close(window_);
}

Point FakeTablePage::AnchorInWindow() const {
  return {canvasAt_.x + table_.Anchor().x, canvasAt_.y + table_.Anchor().y};
}

void FakeTablePage::Redraw() {
  FakeWindow& window = desktop_.Window(window_);
  Bitmap content(window.rect.width(), window.rect.height(), kPageBackground);
  table_.RenderInto(content, canvasAt_);
  window.content = std::move(content);
  window.title = table_.Title();
}

void FakeTablePage::MoveCanvas(Point canvasAt) {
  canvasAt_ = canvasAt;
  Redraw();
}

void FakeTablePage::OnInput(const InputEvent& event) {
  if (event.type != InputEvent::Type::ButtonDown || event.button != MouseButton::Left) return;
  if (!desktop_.Exists(window_) || desktop_.TopLevelAncestor(desktop_.WindowAt(event.cursor)) != window_) return;
  const WindowRect& rect = desktop_.Window(window_).rect;
  table_.Click({event.cursor.x - rect.left - canvasAt_.x, event.cursor.y - rect.top - canvasAt_.y});
  Redraw();
}

}  // namespace karvelo::practice
