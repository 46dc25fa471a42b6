find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(GAME_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz icu-uc imgui stb
    sqlite3 libzip pugixml fmt nlohmann_json libcurl libcrypto libpng)
# The game opens libcurl and SDL_image when it first needs them (engine/system/LateLibrary.h), so they are compiled
# against and not linked.
pkg_check_modules(LINKED_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 freetype2 harfbuzz icu-uc imgui stb sqlite3 libzip pugixml fmt nlohmann_json libcrypto libpng)
pkg_check_modules(PACK_LIBRARIES REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0)
pkg_check_modules(TEST_LIBRARIES REQUIRED IMPORTED_TARGET gtest gmock cpp-httplib)

add_library(libraries INTERFACE)
target_include_directories(libraries SYSTEM INTERFACE
    $<TARGET_PROPERTY:PkgConfig::GAME_LIBRARIES,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(libraries INTERFACE $<TARGET_PROPERTY:PkgConfig::GAME_LIBRARIES,INTERFACE_COMPILE_OPTIONS>)
target_link_libraries(libraries INTERFACE $<LINK_ONLY:PkgConfig::LINKED_LIBRARIES> protobuf::libprotobuf box2d::box2d
                      Threads::Threads)
