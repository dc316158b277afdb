#include "boot/command_line.h"
#include "boot/game.h"
#include "engine/host/sdl/desktop.h"
#include "engine/host/sdl/quit_signals.h"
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

// The game's own, and the system's where the build has none.
std::vector<std::filesystem::path> BoxFonts() {
  const std::filesystem::path own = Melvo::BuildFolder() / "resources/font";
  return {own / "default.ttf", own / "fallback.ttc",
          "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf",
          "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

}  // namespace

int main(int argc, char** argv) {
  // The box below, shown by a copy of the game of its own.
  if (argc == 2 && argv[1] == engine::desktop::kMessageBoxOption) return engine::desktop::RunMessageBox();
  // Before anything else, so that a signal to quit is heard from the start, on every thread.
  const engine::QuitSignals quitSignals;
  std::string failure;
  const auto play = [&failure](const Melvo::GameOptions& options, const std::string&) {
    try {
      PlayInWindow(options);
    } catch (const Melvo::ShownFailure&) {
      throw;  // The player has read it in the game's own box.
    } catch (const std::exception& error) {
      failure = error.what();
      throw;
    }
  };
  const int status =
      Melvo::RunProgram({.name = "zirize", .description = "A guitar rhythm game.", .run = play}, argc, argv);
  // Once the line is on the error stream: a game started from a desktop menu has no terminal to show it.
  // A game that was told to quit says no more.
  if (!failure.empty() && engine::QuitSignals::Heard() == 0)
    engine::desktop::ShowMessage("Zirize could not start", failure, BoxFonts());
  return status;
}
