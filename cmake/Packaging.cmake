# Installation and the Debian package (cpack -G DEB): the game under bin/, its content under
# share/crocgame/data (found by the installed game relative to its own location), a menu
# entry and the icon, which the build draws with the game's own code.
include(GNUInstallDirs)

if(TARGET PkgConfig::STB)
  add_executable(make_icon ${CMAKE_SOURCE_DIR}/tools/make_icon.cpp
                           ${CMAKE_SOURCE_DIR}/src/scenes/art/GameIcon.cpp)
  target_include_directories(make_icon PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(make_icon PRIVATE PkgConfig::STB)
  set(CROC_ICON ${CMAKE_BINARY_DIR}/crocgame.png)
  add_custom_command(OUTPUT ${CROC_ICON} COMMAND make_icon ${CROC_ICON} 256 DEPENDS make_icon
                     COMMENT "Drawing the game's icon")
  add_custom_target(crocgame_icon ALL DEPENDS ${CROC_ICON})
  install(FILES ${CROC_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

install(TARGETS crocgame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/crocgame/data)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/crocgame.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME crocgame)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D action game: a crocodile that swims, bites and eats")
set(CPACK_PACKAGE_CONTACT "crocgame developers <crocgame@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Library dependencies from the binary (dpkg-shlibdeps); the font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
