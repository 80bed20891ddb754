# The Windows packages, written by the target windows_package (./quillmere.sh windows): the zip
# quillmere-VERSION-windows-x64.zip with the programs, a README and the licence, and the NSIS installer
# quillmere-VERSION-windows-x64-setup.exe. Both carry the dialog quillmere.exe when the build has it.

set(QUILLMERE_WINDOWS_PACKAGE quillmere-${PROJECT_VERSION}-windows-x64)
set(QUILLMERE_STAGE ${CMAKE_BINARY_DIR}/package/${QUILLMERE_WINDOWS_PACKAGE})
set(QUILLMERE_ZIP ${CMAKE_BINARY_DIR}/${QUILLMERE_WINDOWS_PACKAGE}.zip)
set(QUILLMERE_INSTALLER ${CMAKE_BINARY_DIR}/${QUILLMERE_WINDOWS_PACKAGE}-setup.exe)

set(programs quillmere-convert)
set(QUILLMERE_README_PROGRAMS "quillmere-convert.exe  the command, for a console or a script\n")
# The face that the Start menu and "Open with" start: the dialog when there is one, else the command, which
# converts the outline it is given beside it.
set(QUILLMERE_INSTALLER_FACE quillmere-convert.exe)
if(TARGET quillmere)
  list(PREPEND programs quillmere)
  string(PREPEND QUILLMERE_README_PROGRAMS
         "quillmere.exe          the dialog: load an outline, set the options, export the pages\n")
  set(QUILLMERE_INSTALLER_FACE quillmere.exe)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/README.txt ${CMAKE_BINARY_DIR}/package/README.txt @ONLY)
set(staged ${QUILLMERE_STAGE}/README.txt)
set(stage_commands
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUILLMERE_STAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLMERE_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/package/README.txt ${QUILLMERE_STAGE}/README.txt)
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  list(APPEND staged ${QUILLMERE_STAGE}/LICENSE.txt)
  list(APPEND stage_commands COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${QUILLMERE_STAGE}/LICENSE.txt)
else()
  message(WARNING "No LICENSE at the top of the sources: the Windows packages go without the licence")
endif()
foreach(program IN LISTS programs)
  list(APPEND staged ${QUILLMERE_STAGE}/${program}.exe)
  list(APPEND stage_commands COMMAND ${CMAKE_STRIP} -o ${QUILLMERE_STAGE}/${program}.exe $<TARGET_FILE:${program}>)
endforeach()

set(QUILLMERE_INSTALLER_FILES "")
set(QUILLMERE_UNINSTALLER_FILES "")
foreach(file IN LISTS staged)
  get_filename_component(name ${file} NAME)
  string(APPEND QUILLMERE_INSTALLER_FILES "  File \"${file}\"\n")
  string(APPEND QUILLMERE_UNINSTALLER_FILES "  Delete \"$INSTDIR\\${name}\"\n")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/installer.nsi.in ${CMAKE_BINARY_DIR}/package/installer.nsi @ONLY)

find_program(QUILLMERE_MAKENSIS makensis)
set(installer_commands)
if(QUILLMERE_MAKENSIS)
  set(installer_commands COMMAND ${QUILLMERE_MAKENSIS} -V2 ${CMAKE_BINARY_DIR}/package/installer.nsi)
else()
  message(WARNING "makensis not found (Debian package nsis): windows_package writes the zip only")
endif()

add_custom_target(windows_package
  ${stage_commands}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUILLMERE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/package
          ${CMAKE_COMMAND} -E tar cf ${QUILLMERE_ZIP} --format=zip ${QUILLMERE_WINDOWS_PACKAGE}
  ${installer_commands}
  DEPENDS ${programs}
  COMMENT "Writing ${QUILLMERE_WINDOWS_PACKAGE}.zip and the installer"
  VERBATIM)
