# Everything that the game needs is compiled into it, so the rest is for the desktop and the font's makers.
include(GNUInstallDirs)
find_file(GRAVENFALL_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-league-spartan NO_DEFAULT_PATH
          DOC "The licence of the typeface")

install(TARGETS gravenfall gravenfall-mobile)
# The mobile edition loads the game from a module that lies beside it.
install(TARGETS game-module LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/desktop/gravenfall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/desktop/gravenfall.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(FILES assets/desktop/gravenfall.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${GRAVENFALL_FONT_LICENCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/gravenfall RENAME font-licence.txt)
