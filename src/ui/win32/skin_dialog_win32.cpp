#include "ui/win32/skin_dialog_win32.h"

#include <commctrl.h>

#include "app/control_ids.h"
#include "ui/button_pictures.h"
#include "ui/main_window_layout.h"
#include "ui/status_text_fit.h"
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

// The tooltip tool of a status pane of `window`, at the pane's rectangle.
TTTOOLINFOW PaneTool(HWND window, size_t pane, const WindowRect& rect) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = window;
  tool.uId = pane;
  tool.rect = ToRect(rect);
  return tool;
}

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
  CreatePaneTooltips();
  autoPlay_ = MakeButton(handle(), ID_AUTOPLAY, "AutoPlay");
  playHint_ = MakeButton(handle(), ID_PLAY_HINT, "Play Hint");
  showHint_ = MakeButton(handle(), ID_SHOW_HINT, "Show Hint");
  collapse_ = MakeButton(handle(), ID_COLLAPSE, "Collapse");
}

CSkinDialog::~CSkinDialog() {
  if (tooltips_) DestroyWindow(tooltips_);
  if (statusFont_) DeleteObject(statusFont_);
}

void CSkinDialog::InitSkinDialog() {
  expanded_ = true;
  MeasureClient();
  autoPlay_->SetBitmaps(AutoPlayButtonPictures(false));
  playHint_->SetBitmaps(kPlayHintPictures);
  showHint_->SetBitmaps(kShowHintPictures);
  collapse_->SetBitmaps(CollapseButtonPictures(true));
}

void CSkinDialog::SetOuterSize(Size outer) {
  SetWindowPos(handle(), nullptr, 0, 0, outer.width, outer.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSkinDialog::SetClientSize(Size client) { SetOuterSize(OuterSizeFor(handle(), client)); }

bool CSkinDialog::SetStatusText(int pane, const std::string& text, bool repaint) {
  if (pane < 0 || pane >= kStatusPaneCount) return false;
  // The watch sets the same texts twice a second: a pane showing its text already is not drawn again.
  const size_t i = static_cast<size_t>(pane);
  if (repaint && paneTextsDrawn_[i] && paneTexts_[i] == text) return true;
  paneTexts_[i] = text;
  paneTextsDrawn_[i] = repaint;
  if (repaint) {
    const RECT r = ToRect(paneRects_[i]);
    InvalidateRect(handle(), &r, TRUE);
  }
  return true;
}

void CSkinDialog::OnAutoPlayChanged(bool on) {
  autoPlay_->SetBitmaps(AutoPlayButtonPictures(on));
  const HintButtonsEnabled hints = HintButtonsWhile(on, expanded_);
  EnableWindow(showHint_->handle(), hints.showHint);
  EnableWindow(playHint_->handle(), hints.playHint);
  RepaintAll();
}

void CSkinDialog::OnExpandedChanged(bool expanded) {
  expanded_ = expanded;
  collapse_->SetBitmaps(CollapseButtonPictures(expanded));
  RepaintAll();
}

void CSkinDialog::RepaintAll() {
  UpdateWindow(handle());
  RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CSkinDialog::MeasureClient() {
  paneRects_ = PaneRectangles(ClientSize());
  for (size_t pane = 0; pane < paneRects_.size(); ++pane) {
    TTTOOLINFOW tool = PaneTool(handle(), pane, paneRects_[pane]);
    SendMessageW(tooltips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void CSkinDialog::CreatePaneTooltips() {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // Without an owner: an owned popup would take the main window's place in
  // the z-order whenever the window is made topmost or not.
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  for (size_t pane = 0; pane < paneRects_.size(); ++pane) {
    TTTOOLINFOW tool = PaneTool(handle(), pane, paneRects_[pane]);
    tool.uFlags = TTF_SUBCLASS;  // the control sees the pointer over the window itself
    tool.lpszText = LPSTR_TEXTCALLBACKW;  // asked for as it is about to show
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

std::string CSkinDialog::PaneTooltip(int pane) const {
  const size_t i = static_cast<size_t>(pane);
  return i < paneTexts_.size() && paneShortened_[i] ? paneTexts_[i] : std::string();
}

bool CSkinDialog::IsTooltipRequest(LPARAM notification) const {
  const auto* header = reinterpret_cast<const NMHDR*>(notification);
  return header->hwndFrom == tooltips_ && header->code == TTN_GETDISPINFOW;
}

// An empty text shows no tooltip.
void CSkinDialog::OnTooltipText(LPARAM request) {
  auto& info = *reinterpret_cast<NMTTDISPINFOW*>(request);
  tooltipText_ = Widen(PaneTooltip(static_cast<int>(info.hdr.idFrom)));
  info.lpszText = tooltipText_.data();
}

LRESULT CSkinDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // the skin covers every pixel
    case WM_NOTIFY:
      if (!IsTooltipRequest(lParam)) return DefaultHandling(message, wParam, lParam);
      OnTooltipText(lParam);
      return 0;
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
  const auto measure = [dc](const std::string& text) {
    const std::wstring wide = Widen(text);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return static_cast<int>(extent.cx);
  };
  for (size_t pane = 0; pane < paneTexts_.size(); ++pane) {
    RECT r = ToRect(paneRects_[pane]);
    const FittedText fitted = FitStatusText(paneTexts_[pane], r.right - r.left, measure);
    paneShortened_[pane] = fitted.shortened;
    if (fitted.shown.empty()) continue;
    const std::wstring text = Widen(fitted.shown);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, previousFont);
}

}  // namespace karvelo
