# `cmake --build <dir> --target installer` makes the NSIS installer Ostrel-<version>-setup.exe with makensis
# (Debian: nsis) from the stripped program.

set(stripped_program ${CMAKE_CURRENT_BINARY_DIR}/ostrel.exe)
add_custom_command(OUTPUT ${stripped_program}
                   COMMAND ${CMAKE_STRIP} -o ${stripped_program} $<TARGET_FILE:ostrel>
                   DEPENDS ostrel VERBATIM)

set(installer ${PROJECT_BINARY_DIR}/Ostrel-${PROJECT_VERSION}-setup.exe)
set(script ${CMAKE_CURRENT_SOURCE_DIR}/ostrel.nsi)
set(icon ${PROJECT_SOURCE_DIR}/resources/ostrel.ico)
add_custom_command(
    OUTPUT ${installer}
    COMMAND makensis -V2 -DVERSION=${PROJECT_VERSION}
            -DVERSION_QUAD=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0 -DPROGRAM=${stripped_program}
            -DICON=${icon} -DWEBSITE=${OSTREL_MAKER_WEBSITE} -DOUTFILE=${installer} ${script}
    DEPENDS ${stripped_program} ${script} ${icon} VERBATIM)
add_custom_target(installer DEPENDS ${installer})
