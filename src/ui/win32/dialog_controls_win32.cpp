#include "ui/win32/dialog_controls_win32.h"

#include <commctrl.h>

#include "platform/win32/win32_text.h"

namespace karvelo {

void FillDropDownList(HWND list, std::span<const char* const> items) {
  SendMessageW(list, CB_RESETCONTENT, 0, 0);
  for (const char* item : items) SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(win32::WideFromUtf8(item).c_str()));
}

void SelectInDropDownList(HWND list, int index) { SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

int DropDownListSelection(HWND list) {
  const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

void SetUpSlider(HWND slider, int min, int max) {
  SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(min, max));
  SendMessageW(slider, TBM_SETTICFREQ, 1, 0);
}

void SetSliderPosition(HWND slider, int position) { SendMessageW(slider, TBM_SETPOS, TRUE, position); }

int SliderPosition(HWND slider) { return static_cast<int>(SendMessageW(slider, TBM_GETPOS, 0, 0)); }

void SetButtonIcon(HWND button, HICON icon) {
  SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
}

}  // namespace karvelo
