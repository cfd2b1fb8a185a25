#include "ui/wx/velko_display_wx.h"

#include "settings/settings.h"
#include "ui/wx/buffer_dc_wx.h"
#include "ui/button_pictures.h"
#include "ui/display_pictures.h"
#include "ui/panel_repaint_rule.h"
#include "ui/wx/picture_loading_wx.h"

namespace karvelo {

namespace {

// The panel's place on the skin: it shows the skin area that lies under it.
constexpr Point kPanelOnSkin{8, 11};

}  // namespace

VelkoDisplay::VelkoDisplay(wxWindow* parent, wxWindowID id, const wxRect& rect, const Settings& settings)
    : FixedDefaultAttributes(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      settings_(settings),
      background_(LoadPicture(kSkinPicture)),
      mark_(LoadPicture(kHintMarkPicture)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the paint covers every pixel
  Bind(wxEVT_PAINT, &VelkoDisplay::OnPaint, this);
}

void VelkoDisplay::SetSignature(const std::string& signature) {
  const bool unchanged = ReadingRedrawsShown(model_, signature, pictures_, picture_);
  model_.SetSignature(signature);
  if (!unchanged) Refresh();
}

void VelkoDisplay::ShowActions(const ActionList& actions, Point clickPoint) {
  model_.ShowActions(actions, clickPoint, CardPictureRect());
  Refresh();
}

Rect VelkoDisplay::CardPictureRect() const { return pictures_ ? pictures_->CardPictureRect() : Rect{}; }

void VelkoDisplay::ShowTrainerNote(const std::vector<std::string>& lines) {
  model_.SetNote(lines);
  Refresh();
}

void VelkoDisplay::OnPaint(wxPaintEvent&) {
  CBufferDC dc(this);
  const wxSize client = GetClientSize();
  DrawSkinArea(dc, background_, wxPoint(kPanelOnSkin.x, kPanelOnSkin.y), client);

  const DisplayPanelModel::Drawing drawing = model_.Draw(settings_.AlwaysHint, pictures_, {client.x, client.y});
  if (drawing.picture && drawing.picture->bitmap) {
    const auto& [bitmap, at, size, stretched] = *drawing.picture;
    const wxBitmap& shown = picture_.Get(*bitmap, size, stretched, [&] {
      const CTransBmp picture(ToImage(*bitmap));
      return stretched ? picture.Stretched(size.width, size.height) : picture.Natural();
    });
    if (shown.IsOk()) dc.DrawBitmap(shown, at.x, at.y, true);
  }
  for (const Point& corner : drawing.marks) mark_.Draw(dc, corner.x, corner.y);
  if (drawing.noteBox) {
    const Rect& box = *drawing.noteBox;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(box.left, box.top, static_cast<int>(box.width()), static_cast<int>(box.height()));
    if (!noteFont_.IsOk()) noteFont_ = wxFont(wxFontInfo(wxSize(0, DisplayPanelModel::kNoteFontPixels)).FaceName("Arial"));
    dc.SetFont(noteFont_);
    dc.SetTextForeground(*wxWHITE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const auto& line : drawing.note) dc.DrawText(wxString::FromUTF8(line.text), line.at.x, line.at.y);
  }
}

}  // namespace karvelo
