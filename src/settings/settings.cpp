#include "settings/settings.h"

namespace karvelo {

Settings settings;

}  // namespace karvelo
