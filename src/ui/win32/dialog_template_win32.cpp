#include "ui/win32/dialog_template_win32.h"

#include "platform/win32/win32_text.h"

namespace karvelo {
namespace {

constexpr WORD kFontPoints = 8;
constexpr const wchar_t* kFontFace = L"MS Sans Serif";
// Where DLGTEMPLATE keeps its item count (cdit): after style and extended style.
constexpr size_t kItemCountIndex = 4;

}  // namespace

DialogTemplate::DialogTemplate(const std::string& title, DWORD style, int widthDu, int heightDu,
                               const wchar_t* windowClass) {
  PushDword(style | DS_SETFONT);
  PushDword(0);  // extended style
  words_.push_back(0);  // item count, counted by Add
  for (int value : {0, 0, widthDu, heightDu}) words_.push_back(static_cast<WORD>(value));
  words_.push_back(0);  // no menu
  if (windowClass == nullptr) {
    words_.push_back(0);
  } else {
    PushString(windowClass);
  }
  PushString(win32::WideFromUtf8(title));
  words_.push_back(kFontPoints);
  PushString(kFontFace);
}

void DialogTemplate::Add(Kind kind, int id, const std::string& text, DWORD style, int x, int y, int width,
                         int height, DWORD exStyle) {
  AddItemHeader(style, exStyle, id, x, y, width, height);
  words_.push_back(0xFFFF);
  words_.push_back(static_cast<WORD>(kind));
  PushString(win32::WideFromUtf8(text));
  words_.push_back(0);  // no creation data
}

void DialogTemplate::Add(const wchar_t* className, int id, DWORD style, int x, int y, int width, int height) {
  AddItemHeader(style, 0, id, x, y, width, height);
  PushString(className);
  PushString(L"");
  words_.push_back(0);
}

void DialogTemplate::AddItemHeader(DWORD style, DWORD exStyle, int id, int x, int y, int width, int height) {
  AlignToDword();
  PushDword(style | WS_CHILD);
  PushDword(exStyle);
  for (int value : {x, y, width, height, id}) words_.push_back(static_cast<WORD>(value));
  ++words_[kItemCountIndex];
}

void DialogTemplate::PushDword(DWORD value) {
  words_.push_back(LOWORD(value));
  words_.push_back(HIWORD(value));
}

void DialogTemplate::PushString(const std::wstring& text) {
  for (wchar_t c : text) words_.push_back(static_cast<WORD>(c));
  words_.push_back(0);
}

void DialogTemplate::AlignToDword() {
  if (words_.size() % 2 != 0) words_.push_back(0);
}

}  // namespace karvelo
