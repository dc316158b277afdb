/*
 * Puts the game together in order: the runtime, the settings, the hooks, the templates, and last
 * the load of the first scene, which needs its template registered.
 */
#include "boot/game.h"

#include "boot/templates.h"
#include "boot/wiring.h"
#include "screens/title/logo_scene.h"

namespace Melvo {
namespace {

std::filesystem::path ResourceFolder() {
  const std::filesystem::path folder = BuildFolder() / "resources";
  if (std::filesystem::is_directory(folder)) return folder;
  throw std::runtime_error(fmt::format("{} is missing; `zirize-content pack` makes it", folder.string()));
}

}  // namespace

// ResourceFolder runs while the runtime's arguments are made, so an incomplete build throws before
// there is a runtime to take down.
Game::Game(Host& host, const GameOptions& options)
    : runtime_(host, {.dataDir = options.dataDir,
                      .resourceDir = ResourceFolder(),
                      .version = ZIRIZE_VERSION,
                      .echoLevel = options.echoLevel}) {
  runtime_.Provide(std::make_shared<Settings>(options.ReadSettings()));
  ConnectFloors(options);
  RegisterTemplates();
  Scenes().Load(LogoScene::kInfo.sceneName);
}

void Game::ThrowIfStopped() const {
  // Where both reasons are set, the stop reason wins.
  if (const auto& reason = runtime_.StopReason()) throw std::runtime_error(*reason);
  if (const auto& reason = runtime_.FailReason()) throw ShownFailure(*reason);
}

}  // namespace Melvo
