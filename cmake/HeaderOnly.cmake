# Header-only libraries from Debian, usable by native and cross builds alike:
# stb (PNG decoding and encoding) and nlohmann-json.
find_path(KARVELO_STB_DIR stb_image.h PATH_SUFFIXES stb NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(karvelo_stb INTERFACE)
target_include_directories(karvelo_stb SYSTEM INTERFACE ${KARVELO_STB_DIR})

if(CMAKE_CROSSCOMPILING)
  # The host's package lives in /usr/include beside the host's C headers, which
  # must not reach the cross compiler: expose only its own folder.
  find_path(KARVELO_NLOHMANN_JSON_DIR nlohmann/json.hpp NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(shim ${CMAKE_BINARY_DIR}/header-only)
  file(MAKE_DIRECTORY ${shim})
  file(CREATE_LINK ${KARVELO_NLOHMANN_JSON_DIR}/nlohmann ${shim}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${shim})
else()
  find_package(nlohmann_json 3 REQUIRED)
endif()
