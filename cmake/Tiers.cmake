# Sources are found by folder, so a new file needs no change to the build.
function(find_sources result)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The standard and maths headers that nearly every file includes are compiled once, at each level of optimisation.
set(PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

function(use_precompiled_headers target optimisation)
    set(precompiled precompiled${optimisation})
    if(NOT TARGET ${precompiled})
        add_library(${precompiled} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
        target_link_libraries(${precompiled} PRIVATE engine_libraries)
        target_compile_options(${precompiled} PRIVATE ${optimisation})
        target_precompile_headers(${precompiled} PRIVATE ${PRECOMPILED_HEADERS})
    endif()
    target_compile_options(${target} PRIVATE ${optimisation})
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

# add_tier(NAME FOLDERS folder... USES library... [INCLUDES folder])
# A tier is linked whole, because content names components that no code refers to.
function(add_tier name)
    cmake_parse_arguments(TIER "" "INCLUDES" "FOLDERS;USES" ${ARGN})
    set(includes ${PROJECT_SOURCE_DIR}/src ${TIER_INCLUDES})
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${includes})
    target_link_libraries(${name} INTERFACE ${TIER_USES} $<TARGET_OBJECTS:${name}_objects>)

    find_sources(sources ${TIER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main[.]cpp$")
    add_library(${name}_objects OBJECT ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name}_objects PRIVATE ${includes})
    target_link_libraries(${name}_objects PRIVATE ${TIER_USES})
    if(name STREQUAL engine AND NOT DASHMERE_SANITIZE)
        use_precompiled_headers(${name}_objects -O2)
    else()
        use_precompiled_headers(${name}_objects ${DASHMERE_OPTIMISATION})
    endif()
endfunction()
