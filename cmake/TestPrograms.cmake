# karvelo_test_programs(<test target>)
# For tests of every program the project ships (karvelo where it is built,
# karvelo-advise, karvelo-inspect): builds them first and defines
# KARVELO_PROGRAMS, their paths joined by "|" (see tests/support/project_programs.h).
function(karvelo_test_programs target)
  set(programs karvelo-advise karvelo-inspect)
  if(TARGET karvelo)
    list(APPEND programs karvelo)
  endif()
  set(program_files "")
  foreach(program IN LISTS programs)
    list(APPEND program_files "$<TARGET_FILE:${program}>")
  endforeach()
  add_dependencies(${target} ${programs})
  target_compile_definitions(${target} PRIVATE "KARVELO_PROGRAMS=\"$<JOIN:${program_files},|>\"")
endfunction()
