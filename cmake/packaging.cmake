# The Debian package: `cpack -G DEB` in the build directory writes quillmere_VERSION_ARCH.deb. Beside the programs it
# holds what Debian asks of a package: the copyright file made from LICENSE, the changelog and the manual pages
# compressed, and binaries without the sections a package has no use for.

set(QUILLMERE_CONTACT "Quillmere developers <developers@quillmere.org>")
set(QUILLMERE_HOMEPAGE "https://quillmere.org/")
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quillmere)
find_program(GZIP gzip REQUIRED)

# Files installed compressed, as gzip -9n makes them: no name or time in the header, so the package is reproducible.
set(compressed)
function(quillmere_install_compressed file destination)
  add_custom_command(OUTPUT ${file}.gz COMMAND ${GZIP} -9nkf ${file} DEPENDS ${file} VERBATIM)
  install(FILES ${file}.gz DESTINATION ${destination})
  set(compressed ${compressed} ${file}.gz PARENT_SCOPE)
endfunction()

set(man_pages quillmere-convert.1)
if(QUILLMERE_BUILD_APP)
  list(APPEND man_pages quillmere.1)
endif()
foreach(page ${man_pages})
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page} ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
  quillmere_install_compressed(${PROJECT_BINARY_DIR}/man/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# A native package's changelog is changelog.gz.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/doc/changelog COPYONLY)
quillmere_install_compressed(${PROJECT_BINARY_DIR}/doc/changelog ${doc_dir})
add_custom_target(quillmere_compressed_docs ALL DEPENDS ${compressed})

# The copyright file in Debian's machine-readable form, from LICENSE: its copyright line, and its terms as the text of
# the Expat licence (Debian's name for this MIT licence), with the format's indent and " ." for an empty line.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.+)")
  message(FATAL_ERROR "LICENSE: no 'Copyright (c) YEAR HOLDER' line followed by the terms")
endif()
set(license_holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" license_terms)
string(REPLACE "\n\n" "\n.\n" license_terms "${license_terms}")
string(REPLACE "\n" "\n " license_terms " ${license_terms}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/doc/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quillmere
Upstream-Contact: ${QUILLMERE_CONTACT}
Source: ${QUILLMERE_HOMEPAGE}

Files: *
Copyright: ${license_holder}
License: Expat
${license_terms}
")
install(FILES ${PROJECT_BINARY_DIR}/doc/copyright DESTINATION ${doc_dir})

# CPack strips the programs; the comment and note sections go as well, as Debian's own packages have them removed.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program quillmere quillmere-convert)
      set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
      if(EXISTS \"\${file}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \"\${file}\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()
")

set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quillmere")
set(CPACK_PACKAGE_CONTACT "${QUILLMERE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLMERE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turns hierarchical text outlines into linked HTML pages")
# The extended description: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "A dialog (quillmere) and a command (quillmere-convert) that turn a dotted
plain-text outline into a frameset page, a table-of-contents tree and content
pages, with every mention of a heading linked to it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Qt 6 among them) come from dpkg-shlibdeps; these are what no link shows: the
# platform plugins, Qt's own translations and a Japanese font for the dialog, and the opener of its pages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUILLMERE_BUILD_APP)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-ipafont-gothic | fonts-noto-cjk")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
endif()
include(CPack)
