# Installing Velmora like a Debian program: the program in bin, the menu entry and its icon,
# the user manual and the demo data under share/velmora. `cpack` (in the build folder) turns
# the same rules into a .deb; tools/empacotar.sh does build and package in one go.
include(GNUInstallDirs)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Stripping leaves the compilers' notes (.comment), which an installed program does not need.
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND objcopy --remove-section=.comment
            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/velmora")
    endif()
]])
install(FILES ${CMAKE_SOURCE_DIR}/dados-exemplo/Manual.Txt
    DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/dados-exemplo/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora/dados-exemplo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.velmora.velmora.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/velmora.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The software centres' entry, the manual page and the changelogs carry the project's version;
# the manual page and the changelogs go compressed, as every Debian package ships them. The
# package is the project's version with a Debian revision: NEWS.md is the program's own
# changelog (changelog.gz), and changelog.Debian.gz says what the package changed.
set(VELMORA_VERSAO ${PROJECT_VERSION})
set(VELMORA_REVISAO 1)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian ${CMAKE_BINARY_DIR}/pacote/changelog.Debian
    @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.velmora.velmora.metainfo.xml
    ${CMAKE_BINARY_DIR}/pacote/org.velmora.velmora.metainfo.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/velmora.1 ${CMAKE_BINARY_DIR}/pacote/velmora.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/pacote/velmora.1.gz
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/pacote/velmora.1 > ${CMAKE_BINARY_DIR}/pacote/velmora.1.gz
    DEPENDS ${CMAKE_BINARY_DIR}/pacote/velmora.1)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/pacote/changelog.gz
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/NEWS.md > ${CMAKE_BINARY_DIR}/pacote/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/NEWS.md)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/pacote/changelog.Debian.gz
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/pacote/changelog.Debian >
            ${CMAKE_BINARY_DIR}/pacote/changelog.Debian.gz
    DEPENDS ${CMAKE_BINARY_DIR}/pacote/changelog.Debian)
add_custom_target(velmora_documentos_do_pacote ALL
    DEPENDS ${CMAKE_BINARY_DIR}/pacote/velmora.1.gz ${CMAKE_BINARY_DIR}/pacote/changelog.gz
            ${CMAKE_BINARY_DIR}/pacote/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/pacote/org.velmora.velmora.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/pacote/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/pacote/changelog.gz
    ${CMAKE_BINARY_DIR}/pacote/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velmora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
# The package carries the version of the project() line, the one the program prints.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT "Equipe Velmora <velmora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escalas de serviço do pessoal de uma pequena organização")
# The extended description, wrapped under 80 columns as Debian shows it.
set(CPACK_PACKAGE_DESCRIPTION "Monta as escalas de serviço de até dez serviços e 200 integrantes.
Nos serviços de turnos escolhe quem trabalha em cada turno, com justiça,
por contadores mantidos de uma escala para a outra, respeitando descansos
e afastamentos; nos serviços sequenciados aplica a sequência de dias de
cada integrante sobre o calendário. A escala pode ser corrigida à mão,
confirmada, impressa, salva em PDF e exportada para planilha.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELMORA_REVISAO})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the program links come from dpkg-shlibdeps. Qt loads its window-system plugin
# at run time, so shlibdeps cannot see it; the printed report needs its Arial-metric font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Qt's own dialogs (printing, standard buttons) in Portuguese; the program runs without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
