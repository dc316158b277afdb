find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

# Only the engine sees these.
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image freetype2 vorbisfile libcrypto libxxhash libzip libcurl x11)
pkg_check_modules(CONTENT_TOOL_LIBRARIES REQUIRED IMPORTED_TARGET fluidsynth vorbisenc vorbis ogg)
# FluidSynth passes on the macros of its audio drivers, which would void the precompiled header.
set_target_properties(PkgConfig::CONTENT_TOOL_LIBRARIES PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET cpp-httplib)
# The tests look at a window through the X server.
pkg_check_modules(X_CLIENT REQUIRED IMPORTED_TARGET x11)
