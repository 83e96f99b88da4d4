# The programs look for "content" and "generated" beside themselves.
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)

find_file(GAME_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
configure_file(${GAME_FONT} ${GENERATED_DIR}/fonts/rounded.ttf COPYONLY)
