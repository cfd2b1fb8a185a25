#pragma once
#include <optional>
#include <string>

#include "ui/win32/win32_window.h"

namespace karvelo {

// The system's file dialogs, owned by `owner`.
struct FileChoice {
  std::string title;
  std::string initialName;  // shown in the name box, e.g. "*.wav"
  const wchar_t* filter;    // pairs of NUL-ended texts, ended by a second NUL
  const wchar_t* defaultExtension;
};

// The full path chosen, or nothing when the user cancelled. Opening needs an
// existing file; saving over one asks first.
std::optional<std::wstring> ChooseFileToOpen(HWND owner, const FileChoice& choice);
std::optional<std::wstring> ChooseFileToSave(HWND owner, const FileChoice& choice);

}  // namespace karvelo
