// The real Options dialog's controls, in process on a private X display.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/ctrlsub.h>
#include <wx/icon.h>
#include <wx/textentry.h>

#include "settings/options_layout.h"
#include "settings/options_logic.h"
#include "settings/pay_table_choice.h"
#include "ui/wx/program_options_wx.h"

namespace karvelo {
namespace {

wxIcon SmallIcon() {
  wxIcon icon;
  icon.CopyFromBitmap(wxBitmap(16, 16));
  return icon;
}

TEST(ProgramOptionsWindow, TheBetIsChosenFromAListThatTakesNoTyping) {
  Settings record;
  record.EditValue = 6;
  const wxIcon icon = SmallIcon();
  auto* options = new CProgramOptions(nullptr, record, CConfig("/nonexistent/Trenmor.ini"), nullptr, icon, icon);
  wxWindow* bet = options->FindWindow(IDC_BET);
  ASSERT_NE(bet, nullptr);
  EXPECT_EQ(dynamic_cast<wxTextEntry*>(bet), nullptr) << "the bet field takes typed text that is never read";
  const auto* list = dynamic_cast<wxItemContainerImmutable*>(bet);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), kBetItems.size());
  EXPECT_EQ(list->GetString(6), "Random");
  EXPECT_EQ(list->GetSelection(), 6);
  options->Destroy();
}

TEST(ProgramOptionsWindow, ThePayTableIsAListAndItsCustomRowOpensForCustomOnly) {
  Settings record;
  record.PayTable = 3;
  record.CustomPayTable = "800,50,25,8,5,4,3,2,0";
  const wxIcon icon = SmallIcon();
  auto* options = new CProgramOptions(nullptr, record, CConfig("/nonexistent/Trenmor.ini"), nullptr, icon, icon);
  auto* list = dynamic_cast<wxChoice*>(options->FindWindow(IDC_PAY_TABLE));
  ASSERT_NE(list, nullptr) << "a list to choose from, without typing";
  ASSERT_EQ(list->GetCount(), kPayTableItems.size());
  EXPECT_EQ(list->GetString(0), "9/6 Jacks or Better");
  EXPECT_EQ(list->GetString(kCustomPayTable), "Custom");
  EXPECT_EQ(list->GetSelection(), 3);
  wxWindow* row = options->FindWindow(IDC_CUSTOM_PAY_TABLE);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(dynamic_cast<wxTextEntry*>(row)->GetValue(), "800,50,25,8,5,4,3,2,0");
  EXPECT_FALSE(row->IsEnabled());

  list->SetSelection(kCustomPayTable);  // as a user's choice: the list tells the dialog
  wxCommandEvent chosen(wxEVT_CHOICE, IDC_PAY_TABLE);
  chosen.SetEventObject(list);
  chosen.SetInt(kCustomPayTable);
  list->GetEventHandler()->ProcessEvent(chosen);
  EXPECT_TRUE(row->IsEnabled());
  options->Destroy();
}

}  // namespace
}  // namespace karvelo
