/*
 * Runs a script against the game on a headless host, set up from the command line's options. After
 * the last command it quits the game and reports a stop; a script that fails leaves by its
 * exception instead.
 */
#include "boot/command_line.h"
#include "boot/game.h"
#include "drive/script.h"
#include "engine/host/data_folder_lock.h"
#include "engine/host/sdl/desktop.h"

namespace {

void Drive(const Melvo::GameOptions& options, const std::string& scriptFile) {
  const drive::Script script = drive::Script::Read(scriptFile);
  // Locals die in reverse order, so the lock is held until the driver, the game and the host are
  // gone.
  const engine::DataFolderLock lock(options.dataDir);
  engine::HeadlessHost host;
  host.device.screenSize = options.size.value_or(host.device.screenSize);
  host.device.language = engine::desktop::Language();

  const Melvo::Game game(host, options);
  drive::Driver driver(host);
  script.Run(driver);
  driver.CloseWindow();
  game.ThrowIfStopped();
}

}  // namespace

int main(int argc, char** argv) {
  return Melvo::RunProgram({.name = "zirize-drive",
                            .description = "Plays Zirize by a script, with no window and no sound card.",
                            .operand = "SCRIPT",
                            .operandHelp = "The file of commands",
                            .footer = drive::kScriptHelp,
                            .run = Drive},
                           argc, argv);
}
