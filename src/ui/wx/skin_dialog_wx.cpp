#include "ui/wx/skin_dialog_wx.h"

#include <gtk/gtk.h>
#include <wx/dcclient.h>

#include "app/control_ids.h"
#include "ui/wx/bitmap_btn_wx.h"
#include "ui/wx/buffer_dc_wx.h"
#include "ui/button_pictures.h"
#include "ui/main_window_layout.h"
#include "ui/status_text_fit.h"
#include "ui/wx/picture_loading_wx.h"

namespace karvelo {

namespace {

constexpr long kDialogStyle =
    wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER | wxCLIP_CHILDREN;
constexpr int kStatusFontPixels = 13;  // "Arial" 10 points at 96 pixels per inch
// Room between a pane's text and the pane's right edge.
constexpr int kPaneRightMargin = 4;

wxRect ToWx(const WindowRect& r) { return wxRect(r.left, r.top, r.width(), r.height()); }

CBitmapBtn* MakeButton(wxWindow* parent, int id, const char* label) {
  return new CBitmapBtn(parent, id, label, ToWx(TemplateRect(id)));
}

}  // namespace

CSkinDialog::CSkinDialog(wxWindow* parent, const wxString& title, Size clientSize, int skinPicture)
    : FixedDefaultAttributes(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, kDialogStyle),
      autoPlay_(MakeButton(this, ID_AUTOPLAY, "AutoPlay")),
      playHint_(MakeButton(this, ID_PLAY_HINT, "Play Hint")),
      showHint_(MakeButton(this, ID_SHOW_HINT, "Show Hint")),
      collapse_(MakeButton(this, ID_COLLAPSE, "Collapse")),
      skin_(LoadPicture(skinPicture)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // the skin covers every pixel
  SetFixedClientSize(wxSize(clientSize.width, clientSize.height));
  OfferFixedSize();
  Bind(wxEVT_PAINT, &CSkinDialog::OnPaint, this);
  Bind(wxEVT_SIZE, &CSkinDialog::OnSize, this);
  Bind(wxEVT_MOTION, &CSkinDialog::OnMotion, this);
}

CSkinDialog::~CSkinDialog() = default;

void CSkinDialog::InitSkinDialog() {
  expanded_ = true;
  MeasureClient();
  autoPlay_->SetBitmaps(AutoPlayButtonPictures(false));
  playHint_->SetBitmaps(kPlayHintPictures);
  showHint_->SetBitmaps(kShowHintPictures);
  collapse_->SetBitmaps(CollapseButtonPictures(true));
}

void CSkinDialog::OfferFixedSize() {
  // What the toolkit hands the window manager when the window is realised
  // (and again when its style changes): move, minimise and close only.
  m_gdkFunc = GDK_FUNC_MOVE | GDK_FUNC_MINIMIZE | GDK_FUNC_CLOSE;
  m_gdkDecor = GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU | GDK_DECOR_MINIMIZE;
  GdkWindow* window = gtk_widget_get_window(GetHandle());
  if (window == nullptr) return;
  gdk_window_set_functions(window, static_cast<GdkWMFunction>(m_gdkFunc));
  gdk_window_set_decorations(window, static_cast<GdkWMDecoration>(m_gdkDecor));
}

void CSkinDialog::SetWindowStyleFlag(long style) {
  wxFrame::SetWindowStyleFlag(style);
  OfferFixedSize();
}

Size CSkinDialog::SkinSize() const {
  return skin_.IsOk() ? Size{skin_.GetWidth(), skin_.GetHeight()} : Size{};
}

void CSkinDialog::SetFixedSize(const wxSize& outer) {
  clientSizeKept_.reset();
  SetSizeHints(wxDefaultSize, wxDefaultSize);
  SetSize(outer);
  SetSizeHints(outer, outer);
  if (!IsFramed()) outerSizeAwaitingFrame_ = outer;
}

bool CSkinDialog::IsFramed() const { return IsShownOnScreen() && GetSize() != GetClientSize(); }

void CSkinDialog::SetFixedClientSize(const wxSize& client) {
  SetSizeHints(wxDefaultSize, wxDefaultSize);
  SetClientSize(client);
  SetSizeHints(GetSize(), GetSize());
  clientSizeKept_ = KeptClientSize{client, GetSize() - GetClientSize()};
}

bool CSkinDialog::SetStatusText(int pane, const std::string& text, bool repaint) {
  if (pane < 0 || pane >= kStatusPaneCount) return false;
  // The watch sets the same texts twice a second: a pane showing its text already is not drawn again.
  const size_t i = static_cast<size_t>(pane);
  if (repaint && paneTextsDrawn_[i] && paneTexts_[i] == text) return true;
  paneTexts_[i] = text;
  paneTextsDrawn_[i] = repaint;
  if (repaint) RefreshRect(ToWx(paneRects_[i]), true);
  return true;
}

void CSkinDialog::OnAutoPlayChanged(bool on) {
  autoPlay_->SetBitmaps(AutoPlayButtonPictures(on));
  const HintButtonsEnabled hints = HintButtonsWhile(on, expanded_);
  showHint_->Enable(hints.showHint);
  playHint_->Enable(hints.playHint);
  RepaintAll();
}

void CSkinDialog::OnExpandedChanged(bool expanded) {
  expanded_ = expanded;
  collapse_->SetBitmaps(CollapseButtonPictures(expanded));
  RepaintAll();
}

void CSkinDialog::RepaintAll() {
  Update();
  Refresh();
  for (CBitmapBtn* button : {autoPlay_, playHint_, showHint_, collapse_}) button->Refresh();
}

void CSkinDialog::MeasureClient() {
  client_ = GetClientSize();
  paneRects_ = PaneRectangles({client_.x, client_.y});
}

void CSkinDialog::OnSize(wxSizeEvent&) {
  // Not passed on: the frame's own handler would stretch a lone child over
  // the client area.
  if (outerSizeAwaitingFrame_ && IsFramed()) {
    const wxSize outer = *outerSizeAwaitingFrame_;
    outerSizeAwaitingFrame_.reset();
    SetFixedSize(outer);
  }
  // A client size set before the frame was known (GTK on Wayland learns its
  // own decorations only once the window is realised) is set again with it.
  if (clientSizeKept_ && GetSize() - GetClientSize() != clientSizeKept_->frame &&
      GetClientSize() != clientSizeKept_->client) {
    SetFixedClientSize(clientSizeKept_->client);
  }
  if (GetClientSize().y > 0) MeasureClient();
}

void CSkinDialog::OnPaint(wxPaintEvent&) {
  // The toolkit asks the window to paint under a child that repaints itself;
  // children that cover every pixel of theirs (display panel, buttons, ticker
  // strip) need nothing from the skin, so a repaint of theirs alone costs none.
  wxRegion uncovered = GetUpdateRegion();
  for (const wxWindow* child : GetChildren()) {
    if (child->IsShown() && child->GetBackgroundStyle() == wxBG_STYLE_PAINT) uncovered.Subtract(child->GetRect());
  }
  if (uncovered.IsEmpty()) {
    wxPaintDC nothingToPaint(this);
    return;
  }
  CBufferDC dc(this);
  const wxSize client = GetClientSize();
  const int firstRow = expanded_ ? 0 : collapseOffset_;

  DrawSkinArea(dc, skin_, wxPoint(0, firstRow), client);

  if (!statusFont_) {
    statusFont_ = wxFont(wxFontInfo(wxSize(0, kStatusFontPixels)).FaceName("Arial"));
  }
  dc.SetFont(*statusFont_);
  dc.SetTextForeground(*wxBLACK);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  const auto measure = [&dc](const std::string& text) { return dc.GetTextExtent(wxString::FromUTF8(text)).x; };
  for (size_t pane = 0; pane < paneTexts_.size(); ++pane) {
    const wxRect rect = ToWx(paneRects_[pane]);
    const FittedText fitted = FitStatusText(paneTexts_[pane], rect.width - kPaneRightMargin, measure);
    paneShortened_[pane] = fitted.shortened;
    if (fitted.shown.empty()) continue;
    wxDCClipper clip(dc, rect);
    dc.DrawText(wxString::FromUTF8(fitted.shown), rect.GetTopLeft());
  }
}

std::string CSkinDialog::PaneTooltipAt(wxPoint client) const {
  for (size_t pane = 0; pane < paneTexts_.size(); ++pane) {
    if (paneShortened_[pane] && ToWx(paneRects_[pane]).Contains(client)) return paneTexts_[pane];
  }
  return {};
}

void CSkinDialog::OnMotion(wxMouseEvent& event) {
  const wxString tip = wxString::FromUTF8(PaneTooltipAt(event.GetPosition()));
  if (tip != GetToolTipText()) {
    if (tip.empty()) {
      UnsetToolTip();
    } else {
      SetToolTip(tip);
    }
  }
  event.Skip();
}

}  // namespace karvelo
