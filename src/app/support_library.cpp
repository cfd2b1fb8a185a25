#include "app/support_library.h"

#include "app/help_page.h"
#include "app/support_addresses.h"
#include "platform/shell.h"

namespace karvelo {

void SupportLibrary::RequestAFeature() { shell_.Open(ReadSupportAddresses(config_).featureRequest); }

void SupportLibrary::HelpFile() {
  const std::string page = WriteHelpPage();
  if (!page.empty()) shell_.Open(page);
}

void SupportLibrary::Forum() { shell_.Open(ReadSupportAddresses(config_).website); }

}  // namespace karvelo
