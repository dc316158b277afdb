#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"

namespace engine {

class Host;
class LifeCycle;
class Scheduler;

struct RuntimeOptions {
  std::filesystem::path dataDir;      // what the game keeps: saves, preferences, caches
  std::filesystem::path resourceDir;  // the built-in resources
  std::string version = "1.0.0";
  console::Level echoLevel = console::Level::Warning;
};

// The points of a frame at which the engine's other parts do their work, in the order they come.
enum class Phase {
  Input,    // after the host's events; then new components start, and the fixed steps run
  Pointer,  // then Update, then tasks
  Tweens,
  Skeletons,  // then LateUpdate
  Layout,
  Draw,      // then end-of-frame tasks
  FrameEnd,  // then destruction and the scene change
  Count
};

// Owns everything of one running game; destroying it leaves nothing behind. There is one at a time, and
// all of it belongs to the main thread.
class Runtime {
 public:
  Runtime(Host& host, RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* CurrentOrNull() { return current_; }

  // Takes the host's events and, unless the game is in the background or has quit, runs one frame.
  void Frame();
  Event<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

  // For the host: the game has left the foreground, or is back.
  void SetInBackground(bool inBackground);
  bool IsInBackground() const { return inBackground_; }
  // Ends the game when the frame is over.
  void Quit() { quitRequested_ = true; }
  bool HasQuit() const { return hasQuit_; }
  // Ends it as Quit does, on something that the player must set right before it can go on. Its program then
  // fails with the first such reason, a line for the player.
  void Stop(std::string reason);
  const std::optional<std::string>& StopReason() const { return stopReason_; }
  // The game cannot go on, and shows the player why on its own screen, where it waits for them. Whenever it
  // ends from now on, its program fails with the first such reason, a line for the player.
  void Fail(std::string reason);
  const std::optional<std::string>& FailReason() const { return failReason_; }

  Host& GetHost() const { return host_; }
  const RuntimeOptions& Options() const { return options_; }
  Clock& Time() { return clock_; }
  // Seconds by the host's steady clock, which neither pauses nor waits for frames.
  double RealTimeSinceStart() const;
  RandomGenerator& Random() { return random_; }
  SceneManager& Scenes() { return scenes_; }
  Scheduler& Tasks() { return *scheduler_; }
  LifeCycle& Life() { return *life_; }

  // The one T of this runtime, default-constructed on first use. Services outlive all nodes, and are
  // destroyed in the reverse order of their making.
  template <class T>
  T& Service() {
    T* service = FindService<T>();
    return service ? *service : Provide<T>(std::make_shared<T>());
  }
  template <class T>
  T* FindService() const {
    const std::size_t index = ServiceIndex<T>();
    return index < serviceByIndex_.size() ? static_cast<T*>(serviceByIndex_[index]) : nullptr;
  }
  // Makes `service` the one T from now on: for an interface, or a T that needs arguments.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    return *static_cast<T*>(AddService(ServiceIndex<T>(), std::move(service)));
  }

  // Both are raised after the components have been told, so that what those changed can be stored.
  Event<bool> backgroundChanged;
  Event<> quitting;
  Event<console::Level, std::string_view> consoleLine;

  int targetFrameRate = 60;
  bool keepScreenAwake = false;

 private:
  template <class T>
  static std::size_t ServiceIndex() {
    static const std::size_t index = NextServiceIndex();
    return index;
  }
  static std::size_t NextServiceIndex();
  void* AddService(std::size_t index, std::shared_ptr<void> service);

  void Step();
  void Run(Phase phase);
  void AnnounceQuit();

  static inline Runtime* current_ = nullptr;

  Host& host_;
  RuntimeOptions options_;
  Clock clock_;
  RandomGenerator random_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<LifeCycle> life_;
  SceneManager scenes_;
  std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases_;
  std::vector<void*> serviceByIndex_;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> services_;
  double startTime_;
  double lastFrameTime_;
  bool inBackground_ = false;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
  std::optional<std::string> stopReason_;
  std::optional<std::string> failReason_;
};

template <class T>
T& Service() {
  return Runtime::Current().Service<T>();
}

inline Clock& Time() { return Runtime::Current().Time(); }
inline RandomGenerator& Random() { return Runtime::Current().Random(); }
inline SceneManager& Scenes() { return Runtime::Current().Scenes(); }

}  // namespace engine
