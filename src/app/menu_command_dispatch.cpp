#include "app/menu_command_dispatch.h"

#include "app/menu_commands.h"
#include "app/support_addresses.h"
#include "app/support_library.h"
#include "platform/shell.h"

namespace karvelo {

void DispatchMenuCommand(int id, MenuCommandHandler& handler, SupportLibrary& support, Shell& shell,
                         const CConfig& config) {
  if (const auto room = RoomPageUrl(ReadSupportAddresses(config).hostSite, id)) {
    shell.Open(*room);
    return;
  }
  switch (id) {
    case ID_PROGRAM_OPTIONS:
    case ID_TRAY_OPTIONS: handler.RunOptions(); break;
    case ID_REQUEST_FEATURE: support.RequestAFeature(); break;
    case ID_APP_ABOUT: handler.ShowAbout(); break;
    case ID_WEBSITE: support.Forum(); break;
    case ID_INSTRUCTIONS: support.HelpFile(); break;
    case ID_SUBMIT_BUG_REPORT: handler.ShowBugReport(); break;
    case ID_SESSION_REPORT: handler.OpenSessionReport(); break;
    case ID_TRAY_RESTORE: handler.RestoreFromTray(); break;
    case ID_APP_EXIT: handler.Exit(); break;
    default: break;
  }
}

}  // namespace karvelo
