#pragma once
#include <span>

#include "ui/win32/win32_window.h"

namespace karvelo {

// Thin access to the standard controls a dialog holds, by window handle.

// A drop-down list (CBS_DROPDOWNLIST: chosen from, never typed into).
void FillDropDownList(HWND list, std::span<const char* const> items);
// -1 selects nothing.
void SelectInDropDownList(HWND list, int index);
// -1 when nothing is selected.
int DropDownListSelection(HWND list);

// A horizontal trackbar from `min` to `max` with a tick at every step.
void SetUpSlider(HWND slider, int min, int max);
void SetSliderPosition(HWND slider, int position);
int SliderPosition(HWND slider);

// A push button that shows an icon instead of text.
void SetButtonIcon(HWND button, HICON icon);

}  // namespace karvelo
