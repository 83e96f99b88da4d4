# The programs look for "content" and "generated" beside themselves.
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)

find_file(GAME_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
configure_file(${GAME_FONT} ${GENERATED_DIR}/fonts/rounded.ttf COPYONLY)

# Writes the BuildInfo resource whenever the program is linked, so its date is the program's and nothing is rebuilt for it.
function(write_build_info_with program)
  set(output ${GENERATED_DIR}/texts/BuildInfo.txt)
  add_custom_command(
    TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DPROJECT=${PROJECT_NAME} -DVERSION=${PROJECT_VERSION}
            -DBUILD_TYPE=$<CONFIG> -DPLATFORM=${CMAKE_SYSTEM_NAME}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_build_info.cmake
    BYPRODUCTS ${output}
    VERBATIM)
endfunction()
