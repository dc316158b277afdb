#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/application.h"

namespace engine {

class Runtime;

// The machine under a runtime. It outlives the runtime, and may serve another afterwards.
class Host {
 public:
  virtual ~Host() = default;

  // Called when the runtime is ready for use, and after its nodes but before its services are destroyed.
  virtual void Attach(Runtime& runtime) = 0;
  virtual void Detach() = 0;
  // Hands the runtime whatever has happened since the last call. Every frame begins with it.
  virtual void PumpEvents() = 0;

  // Seconds from any fixed moment.
  virtual double SteadyTime() const = 0;
  virtual UtcTime WallTime() const = 0;
  // How far local time is ahead of UTC at that moment, by the rules of the device's zone.
  virtual std::chrono::seconds UtcOffset(UtcTime moment) const = 0;
  virtual std::uint64_t RandomSeed() const = 0;

  virtual Int2 ScreenSize() const = 0;
  virtual float ScreenDpi() const = 0;
  virtual std::string SystemLanguage() const = 0;
  // Asked in every frame.
  virtual Reachability InternetReachability() = 0;
  virtual std::int64_t FreeSpaceMegabytes() const = 0;
  virtual void OpenUrl(std::string_view url) = 0;
};

}  // namespace engine
