# The installed game has the layout of the build folder: bin/dashmere, with its data in share/dashmere.
install(TARGETS dashmere DESTINATION bin)
install(DIRECTORY content DESTINATION share/dashmere)
install(DIRECTORY ${DATA_DIR}/art ${DATA_DIR}/fonts DESTINATION share/dashmere PATTERN ".*" EXCLUDE)
install(FILES src/desktop/dashmere.desktop DESTINATION share/applications)
install(FILES ${DATA_DIR}/art/textures/AppIcon.png DESTINATION share/icons/hicolor/512x512/apps RENAME dashmere.png)
