#include "ui/win32/skin_dialog_win32.h"

#include "app/control_ids.h"
#include "ui/button_pictures.h"
#include "ui/main_window_layout.h"
#include "ui/win32/buffer_dc_win32.h"

namespace karvelo {

namespace {

// Caption, system menu and minimise box; no sizing border, no maximise box.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int kStatusFontPixels = 13;  // "Arial" 10 points at 96 pixels per inch

std::unique_ptr<CBitmapBtn> MakeButton(HWND parent, int id, const char* label) {
  return std::make_unique<CBitmapBtn>(parent, id, label, TemplateRect(id));
}

RECT ToRect(const WindowRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

CSkinDialog::CSkinDialog(const std::string& title, Size clientSize, int skinPicture)
    : skin_(LoadPicture(skinPicture)) {
  Create({.className = kClassName,
          .exStyle = WS_EX_APPWINDOW,
          .style = kWindowStyle,
          .title = Widen(title),
          // Placed by the system; sized next.
          .rect = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 1, CW_USEDEFAULT + 1}});
  SetClientSize(clientSize);
  autoPlay_ = MakeButton(handle(), ID_AUTOPLAY, "AutoPlay");
  playHint_ = MakeButton(handle(), ID_PLAY_HINT, "Play Hint");
  showHint_ = MakeButton(handle(), ID_SHOW_HINT, "Show Hint");
  collapse_ = MakeButton(handle(), ID_COLLAPSE, "Collapse");
}

CSkinDialog::~CSkinDialog() {
  if (statusFont_) DeleteObject(statusFont_);
}

void CSkinDialog::InitSkinDialog() {
  expanded_ = true;
  MeasureClient();
  autoPlay_->SetBitmaps(kAutoPlayOffPictures);
  playHint_->SetBitmaps(kPlayHintPictures);
  showHint_->SetBitmaps(kShowHintPictures);
  collapse_->SetBitmaps(kCollapsePictures);
}

void CSkinDialog::SetOuterSize(Size outer) {
  SetWindowPos(handle(), nullptr, 0, 0, outer.width, outer.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSkinDialog::SetClientSize(Size client) { SetOuterSize(OuterSizeFor(handle(), client)); }

bool CSkinDialog::SetStatusText(int pane, const std::string& text, bool repaint) {
  if (pane < 0 || pane >= kStatusPaneCount) return false;
  paneTexts_[static_cast<size_t>(pane)] = text;
  if (repaint) {
    const RECT r = ToRect(paneRects_[static_cast<size_t>(pane)]);
    InvalidateRect(handle(), &r, TRUE);
  }
  return true;
}

void CSkinDialog::OnAutoPlayChanged(bool on) {
  autoPlay_->SetBitmaps(on ? kAutoPlayOnPictures : kAutoPlayOffPictures);
  EnableWindow(showHint_->handle(), !on && expanded_);
  EnableWindow(playHint_->handle(), !on);
  RepaintAll();
}

void CSkinDialog::OnExpandedChanged(bool expanded) {
  expanded_ = expanded;
  collapse_->SetBitmaps(expanded ? kCollapsePictures : kExpandPictures);
  RepaintAll();
}

void CSkinDialog::RepaintAll() {
  UpdateWindow(handle());
  RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CSkinDialog::MeasureClient() { paneRects_ = PaneRectangles(ClientSize()); }

LRESULT CSkinDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the skin covers every pixel
    case WM_SIZE:
      if (HIWORD(lParam) > 0) MeasureClient();
      return 0;
    case WM_DPICHANGED: {
      // On a monitor of another DPI the skin keeps its pixels: the client area
      // keeps its size and the frame takes the new monitor's, at the place the
      // system suggests.
      const Size client = ClientSize();
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      const Size outer = OuterSizeFor(handle(), client);
      SetWindowPos(handle(), nullptr, suggested->left, suggested->top, outer.width, outer.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    default: return DefaultHandling(message, wParam, lParam);
  }
}

void CSkinDialog::OnPaint() {
  CBufferDC buffer(handle());
  const HDC dc = buffer.dc();
  DrawSkinArea(dc, skin_, {0, expanded_ ? 0 : collapseOffset_}, ClientSize());

  if (statusFont_ == nullptr) {
    statusFont_ = CreateFontW(-kStatusFontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, L"Arial");
  }
  const HGDIOBJ previousFont = SelectObject(dc, statusFont_);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  for (size_t pane = 0; pane < paneTexts_.size(); ++pane) {
    if (paneTexts_[pane].empty()) continue;
    RECT r = ToRect(paneRects_[pane]);
    const std::wstring text = Widen(paneTexts_[pane]);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, previousFont);
}

}  // namespace karvelo
