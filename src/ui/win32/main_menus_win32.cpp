#include "ui/win32/main_menus_win32.h"

#include "app/menu_items.h"
#include "platform/win32/win32_text.h"

namespace karvelo {
namespace {

HMENU PopupOf(const std::vector<MenuItem>& items) {
  HMENU menu = CreatePopupMenu();
  for (const MenuItem& item : items) {
    if (item.label == nullptr) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.command), win32::WideFromUtf8(item.label).c_str());
    }
  }
  return menu;
}

}  // namespace

HMENU CreateMainMenuBar() {
  HMENU bar = CreateMenu();
  for (const MenuDefinition& menu : MainMenuBar()) {
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(PopupOf(menu.items)), win32::WideFromUtf8(menu.title).c_str());
  }
  return bar;
}

HMENU CreateTrayMenu() { return PopupOf(TrayMenuItems()); }

}  // namespace karvelo
