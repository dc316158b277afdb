/*
 * Starts helper programs through the shell and drives the real game on a private X server. The
 * members of WindowedGame are built in the order they are declared, and each needs the ones before
 * it: the server yields the display number, which goes into the game's command together with the
 * scratch folder. They are destroyed in reverse, so the game is stopped while its server still
 * runs.
 */
#include "windowed_game.h"

#include <fmt/format.h>
#include <signal.h>

#include <stdexcept>
#include <thread>

#include "bench.h"
#include "engine/assets/files.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

// With "-displayfd 1" Xvfb writes the number of the display it chose to its output, so this read
// also waits for the server to be up.
int DisplayOf(const Program& server) {
  int display = 0;
  if (std::fscanf(server.Output(), "%d", &display) != 1) throw std::runtime_error("Xvfb did not start");
  return display;
}

}  // namespace

// The shell prints its own process id, and exec then replaces it with the command under the same
// id. That makes id_ the program's id and not that of a shell in between. The id must be read
// first, as DisplayOf reads on from the same stream.
Program::Program(const std::string& command) : output_(popen(("echo $$; exec " + command).c_str(), "r")) {
  if (!output_ || std::fscanf(output_, "%d", &id_) != 1) throw std::runtime_error("cannot start " + command);
}

// The signal has to come first, because pclose waits for the program to end.
Program::~Program() {
  kill(id_, SIGTERM);
  pclose(output_);
}

bool Within(std::chrono::steady_clock::duration time, const std::function<bool()>& done) {
  for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(10ms)) {
    if (done()) return true;
  }
  // A last look after the deadline counts what came true during the final sleep, and gives a zero
  // `time` one check.
  return done();
}

WindowedGame::WindowedGame(std::string_view audioDriver, std::string_view size)
    : server_("Xvfb -displayfd 1 -noreset -screen 0 800x1400x24 2>/dev/null"),
      display_(DisplayOf(server_)),
      folder_(ScratchFolder()),
      game_(fmt::format(
          "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER={} "
          "SDL_DISKAUDIOFILE=/dev/null DISPLAY=:{} '{}' --size {} --data-dir '{}' >/dev/null 2>&1",
          audioDriver, display_, (BuildDir() / "bin/zirize").string(), size, folder_.string())) {
  const bool inLobby = Within(60s, [&] { return Journal().find("\"Lobby\"") != std::string::npos; });
  if (!inLobby) throw std::runtime_error("the game did not reach the lobby");
}

std::string WindowedGame::Journal() const {
  // A journal that cannot be read counts as empty, so the constructor simply keeps polling until
  // the game has written one.
  const auto journal = engine::ReadFile(folder_ / "analytics.jsonl", engine::kAnySize);
  return journal ? std::string(engine::AsText(*journal)) : std::string();
}

void WindowedGame::OnWindow(std::string_view commands) const {
  const std::string command =
      fmt::format("DISPLAY=:{} xdotool search --name '^Zirize$' {}", display_, commands);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed: " + command);
}

}  // namespace bench
