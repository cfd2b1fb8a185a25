# karvelo_windows_resources(<target> [DESCRIPTION <text>] [RC <files.rc...>])
# Gives a Windows program its version information (from the project version)
# and the application icon as icon resource 128, made from res/ui/128.png; RC
# adds the program's own resource scripts, which use the icon by that number
# (or the file karvelo.ico, found on their include path) and must not define
# resource 128 again. Nothing on other builds.
if(KARVELO_WIN32)
  enable_language(RC)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(KARVELO_WINDOWS_RESOURCE_DIR ${CMAKE_BINARY_DIR}/res/windows)
  set(KARVELO_WINDOWS_ICON ${KARVELO_WINDOWS_RESOURCE_DIR}/karvelo.ico)
  set(icon_inputs ${PROJECT_SOURCE_DIR}/cmake/png_to_ico.py ${PROJECT_SOURCE_DIR}/res/ui/128.png)
  # Made while configuring, so that resource scripts in any folder can use it.
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_inputs})
  file(MAKE_DIRECTORY ${KARVELO_WINDOWS_RESOURCE_DIR})
  execute_process(COMMAND ${Python3_EXECUTABLE} ${icon_inputs} ${KARVELO_WINDOWS_ICON}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

function(karvelo_windows_resources target)
  if(NOT KARVELO_WIN32)
    return()
  endif()
  cmake_parse_arguments(ARG "" "DESCRIPTION" "RC" ${ARGN})
  set(resource_name ${target})
  set(resource_description ${ARG_DESCRIPTION})
  if(NOT resource_description)
    set(resource_description ${target})
  endif()
  set(version_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/res/windows/version.rc.in ${version_rc} @ONLY)
  target_sources(${target} PRIVATE ${version_rc} ${ARG_RC})
  target_include_directories(${target} PRIVATE ${KARVELO_WINDOWS_RESOURCE_DIR})
endfunction()
