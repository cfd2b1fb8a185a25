# The Debian package (cpack -G DEB, run by scripts/package): the install tree under
# /usr, dependencies found by dpkg-shlibdeps from the programs' shared libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Karvelo maintainers <maintainers@karvelo.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assistant that advises and plays Jacks or Better video poker")
# CPack puts the summary first and indents these lines (an empty one becomes " .").
set(CPACK_PACKAGE_DESCRIPTION "Karvelo sits beside the web browser that shows a game of Jacks or Better
video poker. It reads the table from the screen of an X11 or XWayland
desktop, decides which cards to hold with a fixed rule strategy, and either
shows its advice in its own small window or plays the hand itself.

The package also holds karvelo-advise, which prints the rule strategy's hold
for any hand and computes the exact return of the strategy, and
karvelo-inspect, which shows what the screen reader sees in a screenshot.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.karvelo.net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Pages and files open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
