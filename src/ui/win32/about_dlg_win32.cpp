#include "ui/win32/about_dlg_win32.h"

#include <utility>

#include "app/about_layout.h"
#include "app/main_window_start.h"
#include "platform/shell.h"
#include "platform/win32/win32_text.h"

namespace karvelo {
namespace {

using Kind = DialogTemplate::Kind;

constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// The icon control's own number, by which the box gives it the icon.
constexpr int kAboutIconId = 1061;

void Add(DialogTemplate& t, Kind kind, const ControlTemplate& c, const char* text, DWORD style, DWORD exStyle = 0) {
  t.Add(kind, c.id, text, style, c.x, c.y, c.width, c.height, exStyle);
}

DialogTemplate AboutTemplate() {
  DialogTemplate t(kAboutTitle, kDialogStyle, kAboutWidthDu, kAboutHeightDu);
  // The icon control takes the icon's own size; its id lets the box set it.
  t.Add(Kind::Static, kAboutIconId, "", SS_ICON | WS_VISIBLE, kAboutIcon.x, kAboutIcon.y, 0, 0);
  Add(t, Kind::Static, kAboutProgramName, kMainWindowTitle, SS_LEFT | SS_NOPREFIX | WS_VISIBLE);
  Add(t, Kind::Static, kAboutRights, kRightsNotice, SS_LEFT | SS_NOPREFIX | WS_VISIBLE);
  Add(t, Kind::Button, kAboutOk, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_VISIBLE);
  Add(t, Kind::Static, kContactCaption, "Contact", SS_CENTER | WS_VISIBLE);
  Add(t, Kind::Static, kWebsiteCaption, "Website", SS_CENTER | WS_VISIBLE);
  // Hidden: the box paints its links into their rectangles.
  Add(t, Kind::Static, kContactLink, "", SS_LEFT | WS_BORDER);
  Add(t, Kind::Static, kWebsiteLink, "", SS_LEFT | WS_BORDER);
  Add(t, Kind::Static, kLegalNoticeBox, "", SS_CENTER | SS_NOPREFIX | WS_VISIBLE, WS_EX_STATICEDGE);
  Add(t, Kind::Static, kTrademarkNoticeBox, "", SS_CENTER | SS_NOPREFIX | WS_VISIBLE, WS_EX_STATICEDGE);
  return t;
}

bool Inside(const RECT& r, POINT p) { return PtInRect(&r, p) != FALSE; }

}  // namespace

CAboutDlg::CAboutDlg(Shell& shell, SupportAddresses addresses, HICON icon)
    : ModalDialog(AboutTemplate()), shell_(shell), addresses_(std::move(addresses)), icon_(icon) {}

CAboutDlg::~CAboutDlg() {
  if (noticeFont_ != nullptr) DeleteObject(noticeFont_);
}

void CAboutDlg::OnInitDialog() {
  SendMessageW(Item(kAboutIconId), STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
  noticeFont_ = CreateFontW(kNoticeFontHeight, kNoticeFontWidth, 0, 0, kNoticeFontWeight, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH, L"");
  for (auto [box, text] : {std::pair{kLegalNoticeBox, kLegalNotice}, std::pair{kTrademarkNoticeBox, kTrademarkNotice}}) {
    SendMessageW(Item(box.id), WM_SETFONT, reinterpret_cast<WPARAM>(noticeFont_), FALSE);
    SetItemText(box.id, text);
  }
}

bool CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_PAINT: OnPaint(); return true;
    case WM_SETCURSOR: {
      POINT at{};
      GetCursorPos(&at);
      ScreenToClient(handle(), &at);
      if (reinterpret_cast<HWND>(wParam) != handle() || LOWORD(lParam) != HTCLIENT || LinkAt(at).empty()) return false;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      result = TRUE;
      return true;
    }
    case WM_LBUTTONDOWN: {
      const std::string link = LinkAt({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      if (!link.empty()) shell_.Open(link);
      return false;  // then the default processing
    }
    default: return false;
  }
}

void CAboutDlg::OnPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(handle(), &paint);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(kLinkRed, kLinkGreen, kLinkBlue));
  const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(handle(), WM_GETFONT, 0, 0)));
  for (auto [id, text] : {std::pair{kWebsiteLink.id, DisplayAddress(addresses_.website)},
                          std::pair{kContactLink.id, std::string(kSupportEmail)}}) {
    RECT r = ItemRect(id);
    DrawTextW(dc, win32::WideFromUtf8(text).c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  EndPaint(handle(), &paint);
}

std::string CAboutDlg::LinkAt(POINT client) const {
  if (Inside(ItemRect(kWebsiteLink.id), client)) return addresses_.website;
  if (Inside(ItemRect(kContactLink.id), client)) return SupportPageUrl(addresses_.website);
  return {};
}

}  // namespace karvelo
