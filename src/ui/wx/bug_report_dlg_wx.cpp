#include "ui/wx/bug_report_dlg_wx.h"

#include <filesystem>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/bug_report_window.h"
#include "ui/wx/window_class_wx.h"

namespace karvelo {
namespace {

constexpr int kMargin = 10;
const wxSize kReportSize(460, 260);

}  // namespace

CBugReportDlg::CBugReportDlg(wxWindow* owner, std::string report, std::string supportAddress)
    : wxDialog(owner, wxID_ANY, kBugReportTitle, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      report_(std::move(report)) {
  SetWindowClass(this, kBugReportWindowClass);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(BugReportIntro(supportAddress))), 0, wxALL,
              kMargin);
  column->Add(new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(report_), wxDefaultPosition, kReportSize,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP),
              1, wxEXPAND | wxLEFT | wxRIGHT, kMargin);
  outcome_ = new wxStaticText(this, wxID_ANY, "");
  column->Add(outcome_, 0, wxEXPAND | wxALL, kMargin);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* save = new wxButton(this, wxID_SAVE, "Save report...");
  buttons->Add(save, 0, wxRIGHT, kMargin);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Close"));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, kMargin);
  SetSizerAndFit(column);
  save->SetDefault();
  save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); });
  CentreOnParent();
}

void CBugReportDlg::OnSave() {
  wxFileDialog chooser(this, kSaveBugReportTitle, "", kBugReportFileName, "Text files (*.txt)|*.txt|All files|*",
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (chooser.ShowModal() != wxID_OK) return;
  const wxString path = chooser.GetPath();
  const bool saved = SaveBugReport(std::filesystem::path(path.fn_str().data()), report_);
  outcome_->SetLabel(wxString::FromUTF8(BugReportSaveOutcome(saved, path.utf8_string())));
}

}  // namespace karvelo
