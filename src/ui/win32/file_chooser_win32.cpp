#include "ui/win32/file_chooser_win32.h"

#include <commdlg.h>

#include "platform/win32/win32_text.h"

namespace karvelo {
namespace {

constexpr size_t kMaxPath = 32768;

std::optional<std::wstring> Choose(HWND owner, const FileChoice& choice, DWORD flags, bool save) {
  std::wstring file = win32::WideFromUtf8(choice.initialName);
  file.resize(kMaxPath, L'\0');
  const std::wstring title = win32::WideFromUtf8(choice.title);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = choice.filter;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = choice.defaultExtension;
  dialog.Flags = flags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  return std::wstring(file.c_str());
}

}  // namespace

std::optional<std::wstring> ChooseFileToOpen(HWND owner, const FileChoice& choice) {
  return Choose(owner, choice, OFN_FILEMUSTEXIST, false);
}

std::optional<std::wstring> ChooseFileToSave(HWND owner, const FileChoice& choice) {
  return Choose(owner, choice, OFN_OVERWRITEPROMPT, true);
}

}  // namespace karvelo
