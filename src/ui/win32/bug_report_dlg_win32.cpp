#include "ui/win32/bug_report_dlg_win32.h"

#include <filesystem>

#include "app/bug_report_window.h"
#include "platform/win32/win32_text.h"
#include "ui/win32/file_chooser_win32.h"

namespace karvelo {
namespace {

using Kind = DialogTemplate::Kind;

constexpr int IDC_INTRO = 1100;
constexpr int IDC_REPORT = 1101;
constexpr int IDC_OUTCOME = 1102;
constexpr int IDC_SAVE = 1103;
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Dialog units: a report area of about 460 x 260 pixels, margins of 7.
constexpr int kWidthDu = 321;
constexpr int kHeightDu = 236;

// The class the watch recognises: the system's dialog class under its own name.
const wchar_t* ReportWindowClass() {
  static const std::wstring name = win32::WideFromUtf8(kBugReportWindowClass);
  static const bool registered = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.lpfnWndProc = DefDlgProcW;
    c.cbWndExtra = DLGWINDOWEXTRA;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = name.c_str();
    return RegisterClassExW(&c) != 0;
  }();
  return registered ? name.c_str() : nullptr;
}

DialogTemplate ReportTemplate() {
  DialogTemplate t(kBugReportTitle, kDialogStyle, kWidthDu, kHeightDu, ReportWindowClass());
  t.Add(Kind::Static, IDC_INTRO, "", SS_LEFT | SS_NOPREFIX | WS_VISIBLE, 7, 7, 307, 24);
  t.Add(Kind::Edit, IDC_REPORT, "",
        ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP |
            WS_VISIBLE,
        7, 34, 307, 160, WS_EX_CLIENTEDGE);
  t.Add(Kind::Static, IDC_OUTCOME, "", SS_LEFT | SS_NOPREFIX | WS_VISIBLE, 7, 199, 307, 10);
  t.Add(Kind::Button, IDC_SAVE, "Save report...", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 195, 215, 60, 14);
  t.Add(Kind::Button, IDCANCEL, "Close", BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 261, 215, 53, 14);
  return t;
}

// An edit control breaks lines at CR LF only.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

CBugReportDlg::CBugReportDlg(std::string report, std::string supportAddress)
    : ModalDialog(ReportTemplate()), report_(std::move(report)), supportAddress_(std::move(supportAddress)) {}

void CBugReportDlg::OnInitDialog() {
  SetItemText(IDC_INTRO, BugReportIntro(supportAddress_));
  SetItemText(IDC_REPORT, WithCrLf(report_));
  SendMessageW(Item(IDC_REPORT), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
}

bool CBugReportDlg::OnCommand(int id, int notification) {
  if (id == IDC_SAVE) {
    OnSave();
    return true;
  }
  return ModalDialog::OnCommand(id, notification);
}

void CBugReportDlg::OnSave() {
  const auto path = ChooseFileToSave(handle(), {.title = kSaveBugReportTitle,
                                                .initialName = kBugReportFileName,
                                                .filter = L"Text files (*.txt)\0*.txt\0All files\0*.*\0",
                                                .defaultExtension = L"txt"});
  if (!path) return;
  SetItemText(IDC_OUTCOME, BugReportSaveOutcome(SaveBugReport(std::filesystem::path(*path), report_), win32::Utf8FromWide(*path)));
}

}  // namespace karvelo
