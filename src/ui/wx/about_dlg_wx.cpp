#include "ui/wx/about_dlg_wx.h"

#include <tuple>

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

constexpr const char* kRightsNotice =
    "Copyright (C) 2026 the Karvelo makers.\nAll rights reserved.";
constexpr const char* kLegalNotice =
    "Warning: this program is protected by copyright law. Unauthorised reproduction or distribution of this "
    "program, or of any part of it, may result in civil and criminal penalties.";
constexpr const char* kTrademarkNotice =
    "Jacks or Better is a game, not a brand. The names of the game sites that Karvelo opens or mentions are "
    "trademarks of their owners, who have not endorsed this program and are not affiliated with its makers.";

const wxColour kLinkColour(0, 0, 255);

wxRect PixelsOf(int x, int y, int width, int height) {
  const WindowRect r = DialogRectToPixels(x, y, width, height);
  return wxRect(r.left, r.top, r.width(), r.height());
}

wxRect PixelsOf(const ControlTemplate& control) {
  return PixelsOf(control.x, control.y, control.width, control.height);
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
      noticeFont_(wxFontInfo(wxSize(5, 11)).Weight(200)) {
  SetFont(wxFont(wxFontInfo(kDialogFontPoints).Family(wxFONTFAMILY_SWISS)));
  const Size client = DialogUnitsToPixels(kAboutWidthDu, kAboutHeightDu);
  SetClientSize(client.width, client.height);

  const wxRect iconAt = PixelsOf(11, 17, 0, 0);
  new wxStaticBitmap(this, wxID_ANY, icon, iconAt.GetPosition());
  Text(this, wxID_ANY, CBaseTemplateDlg::kTitle, PixelsOf(40, 10, 119, 8), 0);
  Text(this, wxID_ANY, kRightsNotice, PixelsOf(40, 25, 181, 25), 0);
  const wxRect okAt = PixelsOf(180, 7, 50, 14);
  auto* ok = new wxButton(this, wxID_OK, "OK", okAt.GetPosition(), okAt.GetSize());
  ok->SetDefault();
  Text(this, wxID_ANY, "Contact", PixelsOf(9, 51, 88, 8), wxALIGN_CENTRE_HORIZONTAL);
  Text(this, wxID_ANY, "Website", PixelsOf(137, 51, 88, 8), wxALIGN_CENTRE_HORIZONTAL);
  for (auto [id, text, rect] : {std::tuple{IDC_LEGAL_NOTICE, kLegalNotice, PixelsOf(7, 74, 223, 24)},
                                std::tuple{IDC_TRADEMARK_NOTICE, kTrademarkNotice, PixelsOf(7, 99, 223, 37)}}) {
    wxStaticText* notice = Text(this, id, "", rect, wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SUNKEN);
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
