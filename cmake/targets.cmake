# What every target compiles with.
add_library(zirize_common INTERFACE)
target_include_directories(zirize_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(zirize_common INTERFACE -pthread)
target_link_libraries(zirize_common INTERFACE fmt::fmt Threads::Threads)

set(ZIRIZE_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <nlohmann/json.hpp>)

# A target that only holds a precompiled header, for others to reuse.
function(zirize_precompiled_header target)
  cmake_parse_arguments(ARG "" "" "OPTIONS;HEADERS;LIBRARIES" ${ARGN})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${target} PRIVATE zirize_common ${ARG_LIBRARIES})
  target_compile_options(${target} PRIVATE ${ARG_OPTIONS})
  target_precompile_headers(${target} PRIVATE ${ZIRIZE_PRECOMPILED} ${ARG_HEADERS})
endfunction()

zirize_precompiled_header(zirize_pch)
zirize_precompiled_header(zirize_pch_optimised OPTIONS -O2)

# For code that is too slow to work with unless it is optimised.
function(zirize_always_optimise target)
  target_compile_options(${target} PRIVATE -O2)
  target_precompile_headers(${target} REUSE_FROM zirize_pch_optimised)
endfunction()

# The sources below some folders. A main.cpp belongs to its program, never to a library.
function(zirize_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# One floor of src/ as the library zirize_NAME.
function(zirize_floor name)
  cmake_parse_arguments(ARG "" "ON" "FOLDERS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS PREPEND src/)
  zirize_sources(sources ${ARG_FOLDERS})
  add_library(zirize_${name} STATIC ${sources})
  if(ARG_ON)
    target_link_libraries(zirize_${name} PUBLIC zirize_${ARG_ON})
    target_precompile_headers(zirize_${name} REUSE_FROM zirize_pch)
  else()
    target_link_libraries(zirize_${name} PUBLIC zirize_common)
    zirize_always_optimise(zirize_${name})
  endif()
endfunction()
