# karvelo_add_fuzzer(<name> SOURCES <files...> LIBS <libs...>)
# A libFuzzer binary (fuzz builds only, clang) registered as a ctest test with
# the label `fuzz`; it runs for $KARVELO_FUZZ_SECONDS (default 30) seconds,
# read when the test runs.
function(karvelo_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name}
           COMMAND sh -c "exec \"$0\" -max_total_time=\${KARVELO_FUZZ_SECONDS:-30} -rss_limit_mb=1024"
                   $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 3600)
  add_dependencies(karvelo_fuzzers ${name})
endfunction()

# Every fuzz target, so a fuzz build can build just them.
if(KARVELO_FUZZ)
  add_custom_target(karvelo_fuzzers)
endif()
