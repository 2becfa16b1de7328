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
    add_custom_target(content ALL
        COMMAND orvanta-cook --source content --out ${CMAKE_BINARY_DIR}/content
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Cooking the content" USES_TERMINAL)
endif()
