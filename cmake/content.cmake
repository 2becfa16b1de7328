orvanta_library(modeller tools/modeller USES engine tool-libraries)
target_include_directories(modeller PUBLIC tools)
# Models register themselves, so nothing names them and the linker must keep every file.
set(WHOLE_MODELLER "$<LINK_LIBRARY:WHOLE_ARCHIVE,modeller>")

orvanta_library(cooker tools/cooker USES ${WHOLE_MODELLER} scenes)
orvanta_program(orvanta-model tools/modeller/main.cpp USES ${WHOLE_MODELLER})
orvanta_program(orvanta-cook tools/cooker/main.cpp USES cooker)

if(ORVANTA_CONTENT_DIR)
    file(CREATE_LINK ${ORVANTA_CONTENT_DIR} ${CMAKE_BINARY_DIR}/content SYMBOLIC)
else()
    # The cooker's cache makes a cook of unchanged sources write nothing, but finding that out
    # builds every model. Its ledger, written last, stands for the cook, so that an unchanged build
    # skips it; the folders are listed too, since a file added, removed or renamed changes its
    # folder's time.
    file(GLOB_RECURSE CONTENT_SOURCES LIST_DIRECTORIES true CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/content/*)
    set(COOKED_LEDGER ${CMAKE_BINARY_DIR}/content/.ledger)
    add_custom_command(OUTPUT ${COOKED_LEDGER}
        COMMAND orvanta-cook --source content --out ${CMAKE_BINARY_DIR}/content
        COMMAND ${CMAKE_COMMAND} -E touch ${COOKED_LEDGER}
        DEPENDS orvanta-cook ${CMAKE_SOURCE_DIR}/content ${CONTENT_SOURCES}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Cooking the content" USES_TERMINAL)
    add_custom_target(content ALL DEPENDS ${COOKED_LEDGER})
endif()
