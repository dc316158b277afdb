#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/host/data_folder_lock.h"
#include "engine/host/host.h"
#include "engine/host/sdl/audio_output.h"
#include "engine/host/sdl/game_window.h"
#include "engine/host/sdl/input_translator.h"
#include "engine/input/key.h"

namespace engine {

// The desktop: a window, a sound card and real time. Between frames it waits for events, never for the
// display, so a touch reaches the game the moment it happens.
//
//   SdlHost host({.title = "Game", .dataDir = folder});
//   Runtime runtime(host, {.dataDir = folder});
//   host.Run();
class SdlHost : public Host {
 public:
  struct Options {
    std::string title;
    std::filesystem::path dataDir;
    // Of the game's screen and of the window as it opens. Without it the screen has the design size, and the
    // window fits the desktop. A resize never changes the screen.
    std::optional<Int2> size;
    // While it is on this machine, the game counts as connected with no network.
    std::string contentUrl;

    // For measuring: draws and mixes as ever, with no display and no sound card.
    bool unattended = false;
    // Sees each block as it leaves the mixer. Runs on the audio thread: it must not lock or allocate.
    std::function<void(std::span<const float> stereo)> onSoundMixed;
  };

  // Throws std::runtime_error, with a line for the player, when the data folder is in use or cannot be
  // written, or no window can be opened.
  explicit SdlHost(Options options);

  // Runs frames until the game quits, the window is closed or a QuitSignals hears a signal to quit.
  void Run();
  // Queues a touch as a touch screen would. Safe from any thread while the window keeps its size.
  void PostTouch(int finger, bool down, Vec2 screenPoint) const;
  // Queues a letter's key as the keyboard would. Safe from any thread.
  void PostKey(Key letter, bool down) const;

  void Attach(Runtime& runtime) override;
  void Detach() override;
  void PumpEvents() override;
  double SteadyTime() const override;
  UtcTime WallTime() const override;
  std::chrono::seconds UtcOffset(UtcTime moment) const override;
  std::uint64_t RandomSeed() const override;
  Int2 ScreenSize() const override;
  float ScreenDpi() const override { return window_.ScreenDpi(); }
  std::string SystemLanguage() const override;
  Reachability InternetReachability() override;
  std::int64_t FreeSpaceMegabytes() const override;
  void OpenUrl(std::string_view url) override;

 private:
  void HandleEventsUntil(double deadline);
  void RestInBackground();
  void Handle(const SDL_Event& event);
  void SetInBackground(bool inBackground);

  Options options_;
  DataFolderLock lock_;
  GameWindow window_;

  Runtime* runtime_ = nullptr;
  std::optional<InputTranslator> translator_;
  std::optional<AudioOutput> audio_;

  bool connected_ = false;
  double nextNetworkCheck_ = 0;
};

}  // namespace engine
