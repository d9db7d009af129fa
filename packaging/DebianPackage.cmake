# Installs the metadata and documents a Debian package carries beside the program, and sets up `cpack -G DEB`.

set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${OSTREL_APPSTREAM_ID}.metainfo.xml)
configure_file(metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian ships manual pages and changelogs compressed, without a time stamp so that rebuilds give the same bytes.
function(ostrel_gzip source target)
  add_custom_command(OUTPUT ${target} COMMAND gzip -9n -c ${source} > ${target} DEPENDS ${source} VERBATIM)
endfunction()
configure_file(ostrel.1.in ${CMAKE_CURRENT_BINARY_DIR}/ostrel.1 @ONLY)
ostrel_gzip(${CMAKE_CURRENT_BINARY_DIR}/ostrel.1 ${CMAKE_CURRENT_BINARY_DIR}/ostrel.1.gz)
ostrel_gzip(${CMAKE_CURRENT_SOURCE_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_target(package_documents ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/ostrel.1.gz
                                                ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ostrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/ostrel)
install(FILES copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrel)
set(CPACK_PACKAGE_VENDOR Quillmoor)
set(CPACK_PACKAGE_CONTACT "Quillmoor <ostrel@quillmoor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "appointment-diary viewer for the day and the month")
set(CPACK_PACKAGE_DESCRIPTION
    "Ostrel shows a calendar of the current month, the appointments of the selected\n"
    "day, and a list of every day of the month that has appointments, each day's\n"
    "lines joined into one. Appointments live in plain-text day files, one per\n"
    "calendar day, in a data folder chosen with the Settings command. Ostrel reads\n"
    "them and never writes them.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_OSTREL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/StripLikeDebian.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${OSTREL_MAKER_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# No library links Qt's platform plugins, so dpkg-shlibdeps cannot find them: the X11 one comes with libqt6gui6,
# which it finds, and the Wayland one, without which a Wayland session with no Xwayland cannot start the program
# and one with Xwayland shows it blurred when the screen is scaled, is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
# Qt's own translations give the standard buttons the user's language; without them they are in English. On GNOME
# only Qt's GTK theme reads the desktop's font (and so a large one); without it Qt takes its own default font there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-gtk-platformtheme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
