# karvelo_windows_resources(<target> [DESCRIPTION <text>] [RC <files.rc...>])
# Gives a Windows program its version information (from the project version),
# the application icon as icon resource 128, made from res/ui/128.png, and the
# manifest res/windows/karvelo.manifest (asInvoker, per-monitor DPI awareness,
# Common Controls 6). RC adds the program's own resource scripts, which use the
# icon by that number (or the file karvelo.ico, found on their include path)
# and define neither icon 128 nor a manifest. Nothing on other builds.
if(KARVELO_WIN32)
  enable_language(RC)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(KARVELO_WINDOWS_RESOURCE_DIR ${CMAKE_BINARY_DIR}/res/windows)
  set(KARVELO_WINDOWS_ICON ${KARVELO_WINDOWS_RESOURCE_DIR}/karvelo.ico)
  set(KARVELO_WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/res/windows/karvelo.manifest)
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
  set(program_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_program.rc)
  configure_file(${PROJECT_SOURCE_DIR}/res/windows/program.rc.in ${program_rc} @ONLY)
  # windres does not track the files a script names.
  set_source_files_properties(${program_rc} PROPERTIES OBJECT_DEPENDS "${KARVELO_WINDOWS_ICON};${KARVELO_WINDOWS_MANIFEST}")
  target_sources(${target} PRIVATE ${program_rc} ${ARG_RC})
  target_include_directories(${target} PRIVATE ${KARVELO_WINDOWS_RESOURCE_DIR})
endfunction()
