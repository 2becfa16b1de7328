set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -g1)

if(ORVANTA_SANITIZE)
    add_compile_options(-O1 -fsanitize=${ORVANTA_SANITIZE} -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVANTA_SANITIZE})
    if(ORVANTA_SANITIZE MATCHES thread)
        # The thread checker cannot follow fences. Asio hands its handlers over under its own
        # mutex, which it can follow, so in that build asio goes without its fences.
        add_compile_definitions(ASIO_DISABLE_FENCED_BLOCK)
    endif()
else()
    add_compile_options(-O2)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 raises these inside std::string, std::vector and std::optional for sound code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
        -Wno-stringop-overflow -Wno-stringop-overread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache. Headers keep ccache's check for files
    # changed during a compile: without it, a header saved mid-build pairs its new text with an
    # object made from the old one, and every later build gets that stale object.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)
