find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Bullet MODULE REQUIRED)

pkg_check_modules(PICTURE REQUIRED IMPORTED_TARGET
    sdl2 epoxy x11 openxr freetype2 harfbuzz libutf8proc libjpeg stb)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET
    openal libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-cpp)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(engine-libraries INTERFACE)
target_include_directories(engine-libraries SYSTEM INTERFACE
    ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(engine-libraries INTERFACE PkgConfig::PICTURE PkgConfig::MEDIA
    ${BULLET_COLLISION_LIBRARY} ${BULLET_MATH_LIBRARY} Recast Detour DetourCrowd tinygltf
    ${CMAKE_DL_LIBS})

# The modeller writes its pictures itself, with alpha, which the engine's writers leave out.
pkg_check_modules(STILLS REQUIRED IMPORTED_TARGET stb libjpeg)
add_library(tool-libraries INTERFACE)
target_link_libraries(tool-libraries INTERFACE
    PkgConfig::YAML PkgConfig::STILLS embree3 meshoptimizer tinygltf)
