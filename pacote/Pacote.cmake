# Installing Velmora like a Debian program: the program in bin, the menu entry and its icon,
# the user manual and the demo data under share/velmora. `cpack` (in the build folder) turns
# the same rules into a .deb; tools/empacotar.sh does build and package in one go.
include(GNUInstallDirs)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/dados-exemplo/Manual.Txt
    DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dados-exemplo/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/dados-exemplo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmora.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmora.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT "Velmora <velmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Escalas de serviço do pessoal de uma pequena organização")
set(CPACK_PACKAGE_DESCRIPTION
    "Monta as escalas de serviço (turnos e serviços sequenciados) de até 200 integrantes, \
com justiça entre eles, respeitando descansos e afastamentos; imprime e exporta a escala.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the program links come from dpkg-shlibdeps. Qt loads its window-system plugin
# at run time, so shlibdeps cannot see it; the printed report needs its Arial-metric font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Qt's own dialogs (printing, standard buttons) in Portuguese; the program runs without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
