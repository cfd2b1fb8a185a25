# karvelo_subsystem(<name> [DEPS libs...])
# Builds the folder's sources into the static library karvelo_<name>: toolkit-free
# code that builds and tests without a display. Toolkit code lives under src/ui/<toolkit>/.
# Sibling subsystems may depend on each other; CMake resolves cycles of static libraries.
function(karvelo_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(karvelo_${name} STATIC ${sources})
    target_link_libraries(karvelo_${name} PUBLIC karvelo_platform ${ARG_DEPS})
  else()
    add_library(karvelo_${name} INTERFACE)
    target_link_libraries(karvelo_${name} INTERFACE karvelo_platform ${ARG_DEPS})
  endif()
endfunction()
# karvelo_add_gtest(<name> LABELS <labels...> SOURCES <files...> LIBS <libs...> [TRAY])
# One GoogleTest binary; each test case becomes a CTest test with the labels
# (unit, integration, x11 ...). Tests labelled x11 run under tests/support/with-xvfb;
# with TRAY that display also has a notification area (tint2). Every binary links the
# shared helpers of tests/support (karvelo_test_support).
function(karvelo_add_gtest name)
  cmake_parse_arguments(ARG "TRAY" "TIMEOUT" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} karvelo_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(launcher "")
  if("x11" IN_LIST ARG_LABELS)
    set(launcher ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb)
    if(ARG_TRAY)
      list(APPEND launcher --tray)
    endif()
    list(APPEND launcher --)
  endif()
  if(launcher)
    # One display for the whole binary: cases of one binary share a server.
    add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT})
  else()
    karvelo_discover_gtests(${name} LABELS ${ARG_LABELS} TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()
