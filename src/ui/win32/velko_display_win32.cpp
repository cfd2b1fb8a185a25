#include "ui/win32/velko_display_win32.h"

#include "settings/settings.h"
#include "ui/button_pictures.h"
#include "ui/display_pictures.h"
#include "ui/win32/buffer_dc_win32.h"

namespace karvelo {

namespace {

// The panel's place on the skin: it shows the skin area that lies under it.
constexpr Point kPanelOnSkin{8, 11};

CTransBmp PictureOf(const Bitmap* bitmap) { return bitmap ? CTransBmp(DibFromBitmap(*bitmap)) : CTransBmp(); }

}  // namespace

VelkoDisplay::VelkoDisplay(HWND parent, int id, const WindowRect& rect, const Settings& settings)
    : settings_(settings), background_(LoadPicture(kSkinPicture)), mark_(LoadPicture(kHintMarkPicture)) {
  Create({.className = kClassName, .style = WS_CHILD | WS_VISIBLE, .rect = rect, .parent = parent, .id = id});
}

void VelkoDisplay::SetSignature(const std::string& signature) {
  model_.SetSignature(signature);
  InvalidateRect(handle(), nullptr, FALSE);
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

void VelkoDisplay::OnPaint() {
  CBufferDC buffer(handle());
  const HDC dc = buffer.dc();
  DrawSkinArea(dc, background_, kPanelOnSkin, ClientSize());

  const DisplayPanelModel::PaintPlan plan = model_.Paint(settings_.AlwaysHint, CardPictureRect());
  if (!plan.showPictures) return;
  if (plan.controlSnapshot) {
    const Point at = DisplayPanelModel::ControlPoint(*plan.controlSnapshot);
    const Bitmap* snapshot = pictures_ ? pictures_->ControlSnapshot(*plan.controlSnapshot) : nullptr;
    PictureOf(snapshot).Draw(dc, at.x, at.y);
  } else {
    const Point at = DisplayPanelModel::kCardPictureAt;
    PictureOf(pictures_ ? pictures_->CardPicture() : nullptr)
        .DrawStretched(dc, at.x, at.y, plan.cardSize.width, plan.cardSize.height);
  }
  for (const Point& corner : plan.marks) mark_.Draw(dc, corner.x, corner.y);
}

}  // namespace karvelo
