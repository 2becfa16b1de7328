# Every source below the given folders, except the programs' main.cpp.
function(orvanta_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# orvanta_library(NAME FOLDER [USES TARGET...])
function(orvanta_library name folder)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    orvanta_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# orvanta_program(NAME SOURCE... USES TARGET...)
function(orvanta_program name)
    cmake_parse_arguments(ARG "" "" USES ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    # Exported symbols put names in the log's stack traces.
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

# Fails the build of `target` when any include points up the layers.
function(orvanta_check_layers target)
    add_custom_target(layers COMMAND tools/scripts/check-layers
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Checking the direction of includes")
    add_dependencies(${target} layers)
endfunction()
