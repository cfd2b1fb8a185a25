#include "settings/display_server_setting.h"

namespace karvelo {
namespace {

constexpr const char* kGeneral = "GENERAL";
constexpr const char* kDisplayServer = "DisplayServer:";
constexpr const char* kScreenCastToken = "ScreenCastToken:";

}  // namespace

DisplayServerMode LoadDisplayServerMode(const CConfig& config) {
  const int value = config.ReadInt(kGeneral, kDisplayServer, static_cast<int>(DisplayServerMode::Auto));
  switch (value) {
    case static_cast<int>(DisplayServerMode::X11):
      return DisplayServerMode::X11;
    case static_cast<int>(DisplayServerMode::Wayland):
      return DisplayServerMode::Wayland;
    default:
      return DisplayServerMode::Auto;
  }
}

std::string LoadScreenCastToken(const CConfig& config) { return config.ReadString(kGeneral, kScreenCastToken, ""); }

SaveResult StoreScreenCastToken(const CConfig& config, const std::string& token) {
  return config.Write({{kGeneral, kScreenCastToken, token}});
}

}  // namespace karvelo
