# The usual Linux layout under the prefix (/usr for the package): the three programs,
# the desktop entry, icons, AppStream data, manual pages and the package's documents.
# The program needs no other files: its art and help page are embedded.
include(GNUInstallDirs)

# Debian installs the programs of its games section in /usr/games; other systems may
# want bin.
set(KARVELO_INSTALL_PROGRAM_DIR games CACHE STRING "Folder of the programs under the install prefix")
install(TARGETS ${KARVELO_PROGRAMS} RUNTIME DESTINATION ${KARVELO_INSTALL_PROGRAM_DIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KARVELO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KARVELO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the scalable drawing and the sizes rendered from it (res/ui/make_icons.py);
# the 32 x 32 size is the window's own icon, resource 128.
set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(size 16 24 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/../icons/${size}.png
          DESTINATION ${icon_dir}/${size}x${size}/apps RENAME ${KARVELO_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/res/ui/128.png DESTINATION ${icon_dir}/32x32/apps RENAME ${KARVELO_APP_ID}.png)
install(FILES ${PROJECT_SOURCE_DIR}/res/ui/128.svg DESTINATION ${icon_dir}/scalable/apps RENAME ${KARVELO_APP_ID}.svg)

# Manual pages and the changelog, compressed as Debian wants them (gzip -n: no
# name or time stamp, so the package is reproducible).
string(TIMESTAMP KARVELO_MAN_DATE "%B %Y" UTC)  # honours SOURCE_DATE_EPOCH
set(gz_dir ${CMAKE_CURRENT_BINARY_DIR}/compressed)
set(gz_files "")
function(karvelo_gzip source name)
  set(out ${gz_dir}/${name}.gz)
  add_custom_command(OUTPUT ${out}
                     COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source} ${out}
                     DEPENDS ${source} VERBATIM)
  set(gz_files ${gz_files} ${out} PARENT_SCOPE)
endfunction()
# Each page's source is named by the program's role, the page by the program.
set(man_sources karvelo.6 karvelo-advise.6 screen-reading-tool.1)
set(man_pages karvelo.6 karvelo-advise.6 karvelo-inspect.1)
foreach(source page IN ZIP_LISTS man_sources man_pages)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/man/${source}.in ${gz_dir}/${page} @ONLY)
  karvelo_gzip(${gz_dir}/${page} ${page})
  string(REGEX MATCH "[0-9]$" section ${page})
  install(FILES ${gz_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
karvelo_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog changelog)
install(FILES ${gz_dir}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(karvelo_install_pages ALL DEPENDS ${gz_files})
