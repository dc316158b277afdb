set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

# Templates leave most members of their option records out, on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 reports overlaps that are not there in std::string's operator+.
add_compile_options(-Wno-restrict)

set(ZIRIZE_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(ZIRIZE_SANITIZE)
  add_compile_options(-fsanitize=${ZIRIZE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The instrumented code misleads this analysis.
  add_compile_options(-Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${ZIRIZE_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The sloppiness lets ccache work with the precompiled header; the base folder lets checkouts share it.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
