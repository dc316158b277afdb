#pragma once

#include <vector>

#include "engine/host/host.h"

namespace engine {

// A host without window or sound card, whose time passes only when it is told to.
class HeadlessHost : public Host {
 public:
  // What the game is told about the device; may be changed at any time.
  struct Device {
    Int2 screenSize{720, 1280};
    float dpi = 160;
    std::string language = "en";
    Reachability reachability = Reachability::ViaLocalNetwork;
    std::int64_t freeSpaceMegabytes = 10'000;
    UtcTime wallTime = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + std::chrono::hours{12};
    std::chrono::seconds utcOffset{0};
    std::uint64_t seed = 1;
  };

  Device device;
  double frameTime = 1.0 / 60;
  std::vector<std::string> openedUrls;

  // Lets time pass with no frame, as a stall does.
  void AdvanceClock(double seconds);
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  void Attach(Runtime& runtime) override { runtime_ = &runtime; }
  void Detach() override { runtime_ = nullptr; }
  void PumpEvents() override {}
  double SteadyTime() const override { return now_; }
  UtcTime WallTime() const override { return device.wallTime; }
  std::chrono::seconds UtcOffset() const override { return device.utcOffset; }
  std::uint64_t RandomSeed() const override { return device.seed; }
  Int2 ScreenSize() const override { return device.screenSize; }
  float ScreenDpi() const override { return device.dpi; }
  std::string SystemLanguage() const override { return device.language; }
  Reachability InternetReachability() override { return device.reachability; }
  std::int64_t FreeSpaceMegabytes() const override { return device.freeSpaceMegabytes; }
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }

 private:
  Runtime* runtime_ = nullptr;
  double now_ = 0;
};

}  // namespace engine
