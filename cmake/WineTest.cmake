# karvelo_add_wine_gtest(<name> LABELS <labels...> SOURCES <files...> LIBS <libs...>
#                        [DISPLAY] [TIMEOUT <seconds>])
# A GoogleTest binary of the Windows edition, run under Wine (tests/support/with-wine).
# Without DISPLAY each test case is its own CTest test. With DISPLAY the whole
# binary runs as one test on a private Xvfb display with a window manager
# (tests/support/with-xvfb), for tests that open windows. Nothing on other builds.
function(karvelo_add_wine_gtest name)
  if(NOT KARVELO_WIN32)
    return()
  endif()
  cmake_parse_arguments(ARG "DISPLAY" "TIMEOUT" "LABELS;SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} karvelo_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  karvelo_use_gtest_pch(${name})
  if(ARG_DISPLAY)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb -- ${CMAKE_CROSSCOMPILING_EMULATOR}
                     $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT} RESOURCE_LOCK wine)
  else()
    karvelo_discover_gtests(${name} LABELS ${ARG_LABELS} TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()
