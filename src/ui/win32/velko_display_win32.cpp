#include "ui/win32/velko_display_win32.h"

#include "settings/settings.h"
#include "ui/button_pictures.h"
#include "ui/display_pictures.h"
#include "ui/panel_repaint_rule.h"
#include "ui/win32/buffer_dc_win32.h"

namespace karvelo {

namespace {

// The panel's place on the skin: it shows the skin area that lies under it.
constexpr Point kPanelOnSkin{8, 11};

}  // namespace

VelkoDisplay::VelkoDisplay(HWND parent, int id, const WindowRect& rect, const Settings& settings)
    : settings_(settings), background_(LoadPicture(kSkinPicture)), mark_(LoadPicture(kHintMarkPicture)) {
  Create({.className = kClassName, .style = WS_CHILD | WS_VISIBLE, .rect = rect, .parent = parent, .id = id});
}

void VelkoDisplay::SetSignature(const std::string& signature) {
  const bool unchanged = ReadingRedrawsShown(model_, signature, pictures_, picture_);
  model_.SetSignature(signature);
  if (!unchanged) InvalidateRect(handle(), nullptr, FALSE);
}

void VelkoDisplay::ShowActions(const ActionList& actions, Point clickPoint) {
  model_.ShowActions(actions, clickPoint, CardPictureRect());
  InvalidateRect(handle(), nullptr, FALSE);
}

Rect VelkoDisplay::CardPictureRect() const { return pictures_ ? pictures_->CardPictureRect() : Rect{}; }

LRESULT VelkoDisplay::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    default: return DefaultHandling(message, wParam, lParam);
  }
}

void VelkoDisplay::ShowTrainerNote(const std::vector<std::string>& lines) {
  model_.SetNote(lines);
  InvalidateRect(handle(), nullptr, FALSE);
}

void VelkoDisplay::OnPaint() {
  CBufferDC buffer(handle());
  const HDC dc = buffer.dc();
  DrawSkinArea(dc, background_, kPanelOnSkin, ClientSize());

  const DisplayPanelModel::Drawing drawing = model_.Draw(settings_.AlwaysHint, pictures_, ClientSize());
  if (drawing.picture && drawing.picture->bitmap) {
    const auto& [bitmap, at, size, stretched] = *drawing.picture;
    // The stretch blends with what lies under the picture, so only the
    // conversion is kept.
    const CTransBmp& picture =
        picture_.Get(*bitmap, size, stretched, [&] { return CTransBmp(DibFromBitmap(*bitmap)); });
    if (stretched) {
      picture.DrawStretched(dc, at.x, at.y, size.width, size.height);
    } else {
      picture.Draw(dc, at.x, at.y);
    }
  }
  for (const Point& corner : drawing.marks) mark_.Draw(dc, corner.x, corner.y);
  if (drawing.noteBox) {
    const Rect& box = *drawing.noteBox;
    const RECT r{box.left, box.top, box.right + 1, box.bottom + 1};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (noteFont_ == nullptr) {
      noteFont_ = CreateFontW(-DisplayPanelModel::kNoteFontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                              L"Arial");
    }
    const HGDIOBJ previousFont = SelectObject(dc, noteFont_);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
    for (const auto& line : drawing.note) {
      const std::wstring text = Widen(line.text);
      TextOutW(dc, line.at.x, line.at.y, text.c_str(), static_cast<int>(text.size()));
    }
    SelectObject(dc, previousFont);
  }
}

VelkoDisplay::~VelkoDisplay() {
  if (noteFont_) DeleteObject(noteFont_);
}

}  // namespace karvelo
