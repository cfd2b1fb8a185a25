#include "ui/wx/bug_report_dlg_wx.h"

#include <fstream>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/wx/window_class_wx.h"

namespace karvelo {
namespace {

constexpr int kMargin = 10;
const wxSize kReportSize(460, 260);

}  // namespace

CBugReportDlg::CBugReportDlg(wxWindow* owner, std::string report, std::string supportAddress)
    : wxDialog(owner, wxID_ANY, kTitle, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      report_(std::move(report)) {
  SetWindowClass(this, kWindowClass);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY,
                               "This report holds the program's version, its settings and what it reads from the "
                               "screen now.\nSave it to a file and send it to " +
                                   wxString::FromUTF8(supportAddress) + "."),
              0, wxALL, kMargin);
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

bool CBugReportDlg::SaveTo(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << report_;
  out.close();
  return static_cast<bool>(out);
}

void CBugReportDlg::OnSave() {
  wxFileDialog chooser(this, "Save bug report", "", "karvelo-report.txt", "Text files (*.txt)|*.txt|All files|*",
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (chooser.ShowModal() != wxID_OK) return;
  const std::string path = chooser.GetPath().utf8_string();
  outcome_->SetLabel(SaveTo(path) ? "Saved to " + wxString::FromUTF8(path) : "The report could not be saved there.");
}

}  // namespace karvelo
