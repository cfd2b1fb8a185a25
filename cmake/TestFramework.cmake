# GoogleTest: the system's package for native builds; for cross builds (no
# GoogleTest for mingw in Debian) built here from Debian's sources.
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
  set(KARVELO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Defines GTest::gtest, GTest::gmock and their _main libraries, as the package does.
  add_subdirectory(${KARVELO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

# karvelo_discover_gtests(<target> LABELS <labels...> TIMEOUT <seconds>)
# Natively each test case of the binary becomes a CTest test. A cross-built
# binary runs whole as one test under the emulator (Wine): every Wine start
# costs about a third of a second, which per case added minutes to a run;
# GoogleTest's output still names each failing case. One at a time: Wine test
# processes running side by side have hung on busy waits.
function(karvelo_discover_gtests target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LABELS" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT} RESOURCE_LOCK wine)
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()

# GoogleTest's header compiled once per build tree and shared by every test
# binary: parsing it took longer than most test files themselves.
file(WRITE ${CMAKE_BINARY_DIR}/karvelo_gtest_pch.cpp "// the precompiled GoogleTest header's own unit\n")
add_library(karvelo_gtest_pch OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/karvelo_gtest_pch.cpp)
target_link_libraries(karvelo_gtest_pch PRIVATE GTest::gtest)
target_precompile_headers(karvelo_gtest_pch PRIVATE <gtest/gtest.h>)
# The header and its users must agree on thread support (clang refuses the
# header otherwise), and some tests get -pthread from the libraries they use.
set(KARVELO_GTEST_PCH_OPTIONS "")
if(NOT WIN32)
  set(KARVELO_GTEST_PCH_OPTIONS -pthread)
endif()
target_compile_options(karvelo_gtest_pch PRIVATE ${KARVELO_GTEST_PCH_OPTIONS})

# karvelo_use_gtest_pch(<target>): a test binary's files start from that header.
function(karvelo_use_gtest_pch target)
  target_precompile_headers(${target} REUSE_FROM karvelo_gtest_pch)
  target_compile_options(${target} PRIVATE ${KARVELO_GTEST_PCH_OPTIONS})
endfunction()
