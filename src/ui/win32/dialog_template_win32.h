#pragma once
#include <string>
#include <vector>

#include "ui/win32/win32_window.h"

namespace karvelo {

// A dialog template built in memory (the DLGTEMPLATE layout that resource
// files compile to), so that a dialog's rectangles come from the same
// toolkit-free layout as the Linux edition's. Units are dialog units of the
// font "MS Sans Serif", 8 points.
class DialogTemplate {
 public:
  // The system's control classes, by their atoms.
  enum class Kind : WORD { Button = 0x0080, Edit = 0x0081, Static = 0x0082, ComboBox = 0x0085 };

  // `windowClass` null: the system's dialog class; else a class registered
  // with DefDlgProcW and DLGWINDOWEXTRA.
  DialogTemplate(const std::string& title, DWORD style, int widthDu, int heightDu,
                 const wchar_t* windowClass = nullptr);

  // A control; id -1 for one the dialog never addresses.
  void Add(Kind kind, int id, const std::string& text, DWORD style, int x, int y, int width, int height,
           DWORD exStyle = 0);
  // A control of another registered class (e.g. the trackbar).
  void Add(const wchar_t* className, int id, DWORD style, int x, int y, int width, int height);

  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void AddItemHeader(DWORD style, DWORD exStyle, int id, int x, int y, int width, int height);
  void PushDword(DWORD value);
  void PushString(const std::wstring& text);
  void AlignToDword();

  // WORDs so that every field lands on its two-byte boundary; items start on
  // four-byte boundaries, which the vector's storage keeps.
  std::vector<WORD> words_;
};

}  // namespace karvelo
