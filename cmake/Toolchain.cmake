set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Library assertions stay on in every build, so no build type defines NDEBUG.
set(DASHMERE_OPTIMISATION "-O2" CACHE STRING "Optimisation of the game's code; the engine always gets -O2")
set(CMAKE_CXX_FLAGS_RELEASE "-g1")
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_compile_options(${DASHMERE_OPTIMISATION} -Wall -Wextra -Wno-missing-field-initializers)

if(DASHMERE_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(DASHMERE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The settings that ccache needs to see through a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
