# The Windows installer and the portable zip, made into <build>/packages/ by the
# target karvelo_windows_packages (scripts/package and the installer test build it):
# both from the folder `cmake --install` fills, so they hold the same files.
find_program(KARVELO_MAKENSIS makensis REQUIRED)
set(stage ${CMAKE_CURRENT_BINARY_DIR}/stage)
set(packages ${CMAKE_BINARY_DIR}/packages)
set(setup ${packages}/karvelo-${PROJECT_VERSION}-setup.exe)
set(zip ${packages}/karvelo-${PROJECT_VERSION}-win64.zip)
set(script ${CMAKE_CURRENT_LIST_DIR}/karvelo.nsi)
add_custom_command(
  OUTPUT ${setup} ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${stage}/Karvelo
  COMMAND ${CMAKE_COMMAND} -E make_directory ${packages}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Karvelo
  COMMAND ${KARVELO_MAKENSIS} -V2 -WX -DVERSION=${PROJECT_VERSION} -DSOURCE=${stage}/Karvelo
          -DICON=${KARVELO_WINDOWS_ICON} -DOUTFILE=${setup} ${script}
  DEPENDS ${KARVELO_PROGRAMS} ${script}
  COMMENT "Windows installer and portable zip"
  VERBATIM)
add_custom_target(karvelo_windows_packages DEPENDS ${setup} ${zip})
