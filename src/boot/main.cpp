#include "boot/command_line.h"
#include "boot/game.h"
#include "engine/host/sdl/desktop.h"
#include "engine/host/sdl/sdl_host.h"

namespace {

void PlayInWindow(const Melvo::GameOptions& options) {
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
  std::string failure;
  const auto play = [&failure](const Melvo::GameOptions& options, const std::string&) {
    try {
      PlayInWindow(options);
    } catch (const std::exception& error) {
      failure = error.what();
      throw;
    }
  };
  const int status =
      Melvo::RunProgram({.name = "zirize", .description = "A guitar rhythm game.", .run = play}, argc, argv);
  // Once the line is on the error stream: a game started from a desktop menu has no terminal to show it.
  if (!failure.empty()) engine::desktop::ShowMessage("Zirize could not start", failure);
  return status;
}
