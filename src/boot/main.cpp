#include "boot/command_line.h"
#include "boot/game.h"
#include "engine/host/sdl/sdl_host.h"

namespace {

void PlayInWindow(const Melvo::GameOptions& options, const std::string&) {
  engine::SdlHost host({.title = "Zirize",
                        .dataDir = options.dataDir,
                        .size = options.size,
                        .contentUrl = options.ContentServerUrl()});
  const Melvo::Game game(host, options);
  host.Run();
  game.ThrowIfStopped();
}

}  // namespace

int main(int argc, char** argv) {
  return Melvo::RunProgram({.name = "zirize", .description = "A guitar rhythm game.", .run = PlayInWindow},
                           argc, argv);
}
