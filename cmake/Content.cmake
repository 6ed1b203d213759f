# The programs find their data at ../share/dashmere: content/ as it is written, and art/ as it is baked.
set(DATA_DIR ${PROJECT_BINARY_DIR}/share/dashmere)
file(MAKE_DIRECTORY ${DATA_DIR}/art)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${DATA_DIR}/content SYMBOLIC)

add_custom_target(content ALL)
