# The programs find their data at ../share/dashmere: content/ as it is written, and art/ as it is baked.
set(DATA_DIR ${PROJECT_BINARY_DIR}/share/dashmere)
file(MAKE_DIRECTORY ${DATA_DIR}/art)

# The content link is made only when it is missing or points elsewhere: making it again would leave no content for a
# moment, under the feet of tests that are running beside this build.
if(IS_SYMLINK ${DATA_DIR}/content)
    file(READ_SYMLINK ${DATA_DIR}/content CONTENT_LINK)
endif()
if(NOT "${CONTENT_LINK}" STREQUAL "${PROJECT_SOURCE_DIR}/content")
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${DATA_DIR}/content SYMBOLIC)
endif()

# The first python3 on the PATH is often a private one without the distribution's packages.
function(python_can_bake result candidate)
    execute_process(COMMAND ${candidate} -c "import numpy, PIL" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()
find_program(BAKE_PYTHON python3 HINTS /usr/bin VALIDATOR python_can_bake REQUIRED
    DOC "A Python 3 with numpy and PIL")

# The bake knows for itself what is out of date, so it runs in every build.
add_custom_target(content ALL
    COMMAND ${BAKE_PYTHON} ${PROJECT_SOURCE_DIR}/art/bake.py --out ${DATA_DIR}/art
    COMMENT "Baking the art"
    VERBATIM)

# The fonts are the system's, copied beside the rest.
foreach(font LeagueSpartan-Bold.otf DejaVuSans-Bold.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/league-spartan truetype/dejavu NO_DEFAULT_PATH REQUIRED)
    configure_file(${FONT_${font}} ${DATA_DIR}/fonts/${font} COPYONLY)
endforeach()
