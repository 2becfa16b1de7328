# `cmake --install` lays out a tree that runs from anywhere: the program in bin/, its cooked content
# where it looks for it (../share/orvanta/content from the program), and what a desktop needs to
# list it. The tools that cook and model stay in the build.
include(GNUInstallDirs)

install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The cooker writes its ledger last, so a folder without one was never cooked or was cut short.
set(cooked_content ${CMAKE_BINARY_DIR}/content)
if(ORVANTA_CONTENT_DIR)
    set(cooked_content ${ORVANTA_CONTENT_DIR})
endif()
install(CODE "
    if(NOT EXISTS \"${cooked_content}/.ledger\")
        message(FATAL_ERROR \"The content at ${cooked_content} is not cooked: \"
            \"build the 'content' target before installing.\")
    endif()")
install(DIRECTORY ${cooked_content}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanta/content
    PATTERN .ledger EXCLUDE)

install(FILES packaging/orvanta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/orvanta.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Menus that draw no vectors take the bitmap.
set(icon_png ${CMAKE_BINARY_DIR}/packaging/orvanta.png)
add_custom_command(OUTPUT ${icon_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND rsvg-convert --width 256 --height 256 --output ${icon_png}
        ${CMAKE_SOURCE_DIR}/packaging/orvanta.svg
    DEPENDS packaging/orvanta.svg COMMENT "Drawing the 256 pixel icon")
add_custom_target(icon ALL DEPENDS ${icon_png})
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
