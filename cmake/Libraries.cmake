find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(GAME_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer glesv2 freetype2 harfbuzz icu-uc imgui stb sqlite3 libzip pugixml fmt nlohmann_json libcrypto libpng)
# Opened when first needed (engine/system/LateLibrary.h), so only their headers are used here.
pkg_check_modules(LATE_LIBRARIES REQUIRED libcurl SDL2_image)
pkg_check_modules(PACK_LIBRARIES REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0)
pkg_check_modules(TEST_LIBRARIES REQUIRED IMPORTED_TARGET gtest gmock cpp-httplib)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::GAME_LIBRARIES protobuf::libprotobuf box2d::box2d Threads::Threads)
target_include_directories(libraries SYSTEM INTERFACE ${LATE_LIBRARIES_INCLUDE_DIRS})
