// The real Options dialog's controls, in process on a private X display.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/ctrlsub.h>
#include <wx/icon.h>
#include <wx/textentry.h>

#include "settings/options_layout.h"
#include "settings/options_logic.h"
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

}  // namespace
}  // namespace karvelo
