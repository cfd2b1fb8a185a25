#include "ui/wx/velko_display_wx.h"

#include "settings/settings.h"
#include "ui/wx/buffer_dc_wx.h"
#include "ui/button_pictures.h"
#include "ui/display_pictures.h"
#include "ui/wx/picture_loading_wx.h"

namespace karvelo {

namespace {

// The panel's place on the skin: it shows the skin area that lies under it.
constexpr Point kPanelOnSkin{8, 11};

CTransBmp PictureOf(const Bitmap* bitmap) { return bitmap ? CTransBmp(ToImage(*bitmap)) : CTransBmp(); }

}  // namespace

VelkoDisplay::VelkoDisplay(wxWindow* parent, wxWindowID id, const wxRect& rect, const Settings& settings)
    : wxControl(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      settings_(settings),
      background_(LoadPicture(kSkinPicture)),
      mark_(LoadPicture(kHintMarkPicture)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers every pixel
  Bind(wxEVT_PAINT, &VelkoDisplay::OnPaint, this);
}

void VelkoDisplay::SetSignature(const std::string& signature) {
  model_.SetSignature(signature);
  Refresh();
}

void VelkoDisplay::ShowActions(const ActionList& actions, Point clickPoint) {
  model_.ShowActions(actions, clickPoint, CardPictureRect());
  Refresh();
}

Rect VelkoDisplay::CardPictureRect() const { return pictures_ ? pictures_->CardPictureRect() : Rect{}; }

void VelkoDisplay::OnPaint(wxPaintEvent&) {
  CBufferDC dc(this);
  DrawSkinArea(dc, background_, wxPoint(kPanelOnSkin.x, kPanelOnSkin.y), GetClientSize());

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
