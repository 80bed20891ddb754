# The Debian package: `cpack -G DEB` in the build directory writes quillmere_VERSION_ARCH.deb.

configure_file(${PROJECT_SOURCE_DIR}/docs/man/quillmere-convert.1 ${PROJECT_BINARY_DIR}/man/quillmere-convert.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/man/quillmere-convert.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillmere")
set(CPACK_PACKAGE_CONTACT "Quillmere developers <quillmere@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turns hierarchical text outlines into linked HTML pages")
set(CPACK_PACKAGE_DESCRIPTION "A dialog (quillmere) and a command (quillmere-convert) that turn a dotted plain-text\n\
outline into a frameset page, a table-of-contents tree and content pages, with every mention of a heading\n\
linked to it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Qt 6 among them) come from dpkg-shlibdeps; these are what no link shows: the
# platform plugins, Qt's own translations and a Japanese font for the dialog.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUILLMERE_BUILD_APP)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic | fonts-noto-cjk")
endif()
include(CPack)
