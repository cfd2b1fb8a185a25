// Where the Windows edition writes its instructions page for the browser: a
// cache folder of the user's, as settings/ leaves its folders to each platform.
#include <windows.h>
#include <knownfolders.h>

#include "app/help_page.h"
#include "platform/win32/win32_user_folders.h"

namespace karvelo {

// "%LOCALAPPDATA%\Karvelo\help"; empty when the user has no such folder.
std::string HelpPageDirectory() { return win32::UserFolder(L"LOCALAPPDATA", FOLDERID_LocalAppData, L"Karvelo\\help"); }

}  // namespace karvelo
