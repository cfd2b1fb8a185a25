# karvelo_embed_files(TARGET <lib> BASE <dir> FILES <abs paths...>)
# Names are paths relative to BASE, e.g. "templates/157.png".
# Turns each file into a byte array and registers it in one lookup table, so
# resources ship inside the binary; see src/platform/resources.h.
function(karvelo_embed_files)
  cmake_parse_arguments(ARG "" "TARGET;BASE" "FILES" ${ARGN})
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_embedded)
  set(sources "")
  set(entries "")
  set(decls "")
  set(index 0)
  foreach(file IN LISTS ARG_FILES)
    file(RELATIVE_PATH name ${ARG_BASE} ${file})
    set(out ${gen_dir}/res_${index}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=karvelo_res_${index}
              -P ${PROJECT_SOURCE_DIR}/cmake/EmbedOne.cmake
      DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedOne.cmake
      VERBATIM)
    list(APPEND sources ${out})
    string(APPEND decls "extern const unsigned char karvelo_res_${index}[]; extern const unsigned long karvelo_res_${index}_size;\n")
    string(APPEND entries "  {\"${name}\", karvelo_res_${index}, karvelo_res_${index}_size},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  file(WRITE ${gen_dir}/table.cpp.in
"#include \"platform/resources.h\"
${decls}
namespace karvelo::platform {
extern const EmbeddedFile kEmbeddedFiles[];  // external linkage for resources.cpp
const EmbeddedFile kEmbeddedFiles[] = {
${entries}  {nullptr, nullptr, 0}};
}
")
  configure_file(${gen_dir}/table.cpp.in ${gen_dir}/table.cpp COPYONLY)
  target_sources(${ARG_TARGET} PRIVATE ${sources} ${gen_dir}/table.cpp)
endfunction()
