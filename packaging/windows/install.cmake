# The Windows edition's folder: the three programs side by side and nothing else
# (static runtime, art and help embedded). The installer and the portable zip are
# made from it (installer.cmake).
install(TARGETS ${KARVELO_PROGRAMS} RUNTIME DESTINATION .)
