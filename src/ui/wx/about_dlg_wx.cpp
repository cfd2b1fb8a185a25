#include "ui/wx/about_dlg_wx.h"

#include <utility>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/about_layout.h"
#include "ui/wx/base_template_dlg_wx.h"
#include "platform/shell.h"
#include "ui/dialog_units.h"

namespace karvelo {
namespace {

constexpr int kDialogFontPoints = 8;

const wxColour kLinkColour(kLinkRed, kLinkGreen, kLinkBlue);

wxRect PixelsOf(const ControlTemplate& control) {
  const WindowRect r = DialogRectToPixels(control.x, control.y, control.width, control.height);
  return wxRect(r.left, r.top, r.width(), r.height());
}

wxRect WebsiteLinkRect() { return PixelsOf(kWebsiteLink); }
wxRect ContactLinkRect() { return PixelsOf(kContactLink); }

wxStaticText* Text(wxWindow* parent, int id, const char* text, const wxRect& rect, long style) {
  return new wxStaticText(parent, id, text, rect.GetPosition(), rect.GetSize(), style | wxST_NO_AUTORESIZE);
}

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* owner, Shell& shell, SupportAddresses addresses, const wxIcon& icon)
    : wxDialog(owner, wxID_ANY, kAboutTitle),
      shell_(shell),
      addresses_(std::move(addresses)),
      noticeFont_(wxFontInfo(wxSize(kNoticeFontWidth, kNoticeFontHeight)).Weight(kNoticeFontWeight)) {
  SetFont(wxFont(wxFontInfo(kDialogFontPoints).Family(wxFONTFAMILY_SWISS)));
  const Size client = DialogUnitsToPixels(kAboutWidthDu, kAboutHeightDu);
  SetClientSize(client.width, client.height);

  new wxStaticBitmap(this, wxID_ANY, icon, PixelsOf(kAboutIcon).GetPosition());
  Text(this, wxID_ANY, CBaseTemplateDlg::kTitle, PixelsOf(kAboutProgramName), 0);
  Text(this, wxID_ANY, kRightsNotice, PixelsOf(kAboutRights), 0);
  const wxRect okAt = PixelsOf(kAboutOk);
  auto* ok = new wxButton(this, wxID_OK, "OK", okAt.GetPosition(), okAt.GetSize());
  ok->SetDefault();
  Text(this, wxID_ANY, "Contact", PixelsOf(kContactCaption), wxALIGN_CENTRE_HORIZONTAL);
  Text(this, wxID_ANY, "Website", PixelsOf(kWebsiteCaption), wxALIGN_CENTRE_HORIZONTAL);
  for (auto [box, text] : {std::pair{kLegalNoticeBox, kLegalNotice}, std::pair{kTrademarkNoticeBox, kTrademarkNotice}}) {
    const wxRect rect = PixelsOf(box);
    wxStaticText* notice = Text(this, box.id, "", rect, wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SUNKEN);
    notice->SetFont(noticeFont_);
    notice->SetLabel(text);
    notice->Wrap(rect.width - 4);
  }

  Bind(wxEVT_PAINT, &CAboutDlg::OnPaint, this);
  Bind(wxEVT_MOTION, &CAboutDlg::OnMouseMove, this);
  Bind(wxEVT_LEFT_DOWN, &CAboutDlg::OnLeftDown, this);
  CentreOnParent();
}

void CAboutDlg::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.SetTextForeground(kLinkColour);
  dc.SetFont(GetFont());
  dc.DrawLabel(wxString::FromUTF8(DisplayAddress(addresses_.website)), WebsiteLinkRect(), wxALIGN_CENTRE);
  dc.DrawLabel(kSupportEmail, ContactLinkRect(), wxALIGN_CENTRE);
}

void CAboutDlg::OnMouseMove(wxMouseEvent& event) {
  const wxPoint at = event.GetPosition();
  const bool overLink = WebsiteLinkRect().Contains(at) || ContactLinkRect().Contains(at);
  SetCursor(overLink ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
  event.Skip();
}

void CAboutDlg::OnLeftDown(wxMouseEvent& event) {
  const wxPoint at = event.GetPosition();
  if (WebsiteLinkRect().Contains(at)) shell_.Open(addresses_.website);
  if (ContactLinkRect().Contains(at)) shell_.Open(SupportPageUrl(addresses_.website));
  event.Skip();
}

}  // namespace karvelo
