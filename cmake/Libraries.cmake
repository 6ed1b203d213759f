# Every library comes from the system; packages.txt names them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(BACK_ENDS REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl freetype2 openal stb libcurl libcrypto imgui)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(PNG_LIBRARY png REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
    fmt::fmt spdlog::spdlog yaml-cpp PkgConfig::BACK_ENDS ${PNG_LIBRARY} ${TINYGLTF} Threads::Threads)
