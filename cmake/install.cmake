# Installs Velmora as a desktop program and packages it with CPack:
#
#   bin/velmora                          the launcher
#   libexec/velmora/velmora              the program
#   share/velmora/Data/                  pictures (each with its @2x rendition) and theme music
#   share/applications/, metainfo/       desktop entry, AppStream metainfo
#   share/icons/hicolor/NxN/apps/        icons at 32, 48 and 256 pixels
#   share/man/man6/velmora.6.gz          the manual page
#   share/doc/velmora/                   copyright, changelog.Debian.gz
#
# The program finds its Data through paths relative to its current
# directory, so the launcher starts it from share/velmora.

# Installing and packaging take what the build made and never compile: a
# test that packages while other tests run must not relink their programs.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(VELMORA_APP_ID example.velmora.Velmora)
set(velmora_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(velmora_home ${CMAKE_INSTALL_DATADIR}/velmora)
set(velmora_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/velmora)

install(TARGETS velmora RUNTIME DESTINATION ${velmora_program_dir})

# Only what the program reads, whatever else the generator leaves there.
install(DIRECTORY ${CMAKE_BINARY_DIR}/Data
  DESTINATION ${velmora_home}
  FILES_MATCHING PATTERN "[0-9][0-9][0-9].jpg" PATTERN "[0-9][0-9][0-9]@2x.jpg" PATTERN "Quorreltheme.wav")

# The launcher finds the program and the data relative to itself, so the
# same script works under any prefix and in an unpacked package.
file(RELATIVE_PATH VELMORA_BIN_TO_HOME ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/velmora)
file(RELATIVE_PATH VELMORA_BIN_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/velmora/velmora)
configure_file(${velmora_packaging}/velmora.in ${CMAKE_BINARY_DIR}/packaging/velmora @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/velmora DESTINATION ${CMAKE_INSTALL_BINDIR})

# A desktop entry needs absolute paths, and the prefix is known only when
# installing (cmake --install --prefix, cpack): write it then, straight into
# the destination.
install(CODE "
  set(velmora_template \"${velmora_packaging}/${VELMORA_APP_ID}.desktop.in\")
  set(velmora_bindir \"${CMAKE_INSTALL_BINDIR}\")
  set(velmora_home \"${velmora_home}\")
  set(velmora_appsdir \"${CMAKE_INSTALL_DATADIR}/applications\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake)

install(FILES ${velmora_packaging}/${VELMORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The generator renders the icons into the build folder.
foreach(size 32 48 256)
  install(FILES ${CMAKE_BINARY_DIR}/art/icons/velmora-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VELMORA_APP_ID}.png)
endforeach()

# The package's own revision of the upstream version: a packaging changelog
# belongs to a package that is not Debian-native.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
configure_file(${velmora_packaging}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
# The manual page and the packaging changelog go compressed, as Debian
# wants them; compressed by the build, so that installing writes nothing
# into the build folder.
set(velmora_compressed ${CMAKE_BINARY_DIR}/packaging/compressed)
foreach(doc ${velmora_packaging}/velmora.6 ${CMAKE_BINARY_DIR}/packaging/changelog)
  get_filename_component(name ${doc} NAME)
  add_custom_command(OUTPUT ${velmora_compressed}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${velmora_compressed}
    COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${doc} ${velmora_compressed}/${name}.gz
    DEPENDS ${doc}
    VERBATIM)
endforeach()
add_custom_target(velmora_docs ALL DEPENDS ${velmora_compressed}/velmora.6.gz ${velmora_compressed}/changelog.gz)
install(FILES ${velmora_compressed}/velmora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(velmora_docdir ${CMAKE_INSTALL_DATADIR}/doc/velmora)
install(FILES ${velmora_packaging}/copyright DESTINATION ${velmora_docdir})
install(FILES ${velmora_compressed}/changelog.gz DESTINATION ${velmora_docdir} RENAME changelog.Debian.gz)
install(FILES ${velmora_packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velmora)

# cpack -G DEB
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <velmora@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pocket guide to the 151 Quorrel")
# Lines as the package shows them: CPack indents each one.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Velmora is a small desktop encyclopedia of the 151 Quorrel: their"
  "pictures, facts and editions, a quick search by name and by number, a"
  "menu search, a random pick, theme music, and a chart of how the fifteen"
  "element types fare against each other.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://velmora.example/)
# Libraries from dpkg-shlibdeps; on top, what the program loads at run time
# and so dpkg-shlibdeps cannot see: the face the toolkit asks for by name,
# Qt's Wayland platform plugin, and SDL, which the music device opens itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-wayland, libsdl2-2.0-0")
include(CPack)
