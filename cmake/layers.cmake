# The standard and third-party headers that nearly every file needs. They are compiled once for the code and once,
# with GoogleTest, for the tests.
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <unordered_set> <utility> <variant> <vector> <boost/describe/enum.hpp>
    <boost/describe/enumerators.hpp> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The target NAME, for others to name in REUSE_FROM.
function(add_header_set name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${ARGN})
endfunction()

# Every source file under a folder, but for those whose path matches the optional pattern.
function(find_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(ARGN)
    list(FILTER sources EXCLUDE REGEX "${ARGN}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(NAME [FOLDER dir] [EXCEPT pattern] ON lower-layer...)
function(add_layer name)
  cmake_parse_arguments(LAYER "" "FOLDER;EXCEPT" "ON" ${ARGN})
  if(NOT LAYER_FOLDER)
    set(LAYER_FOLDER ${name})
  endif()
  find_sources(sources ${LAYER_FOLDER} ${LAYER_EXCEPT})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_ON})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
