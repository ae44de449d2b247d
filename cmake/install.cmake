# `cmake --install` gives a tree that runs from anywhere; `cpack` turns it into a .deb.
install(TARGETS rift-fighters RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/rift-fighters/assets)
install(FILES ${CMAKE_SOURCE_DIR}/tools/desktop/rift-fighters.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/assets/Art/Icon/rift-fighters.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rift-fighters)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Rift Fighters developers <dev@rift-fighters.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D side-view fighting game with Chinese texts")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-smiley-sans, fonts-noto-cjk, fonts-noto-cjk-extra")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
