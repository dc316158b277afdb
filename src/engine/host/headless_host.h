#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/host/host.h"
#include "engine/host/wav_file.h"
#include "engine/input/key.h"

namespace engine {

class MixerOutput;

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
    // Local time is utcOffset ahead of UTC at every moment, unless a zone of the system's, such as
    // "Europe/Berlin", is named.
    std::chrono::seconds utcOffset{0};
    std::string timeZone;
    std::uint64_t seed = 1;
  };

  Device device;
  double frameTime = 1.0 / 60;
  std::vector<std::string> openedUrls;

  // Lets time pass with no frame, as a stall does.
  void AdvanceClock(double seconds);
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);

  // Input arrives at once, between frames, as on a real device. Points are screen pixels from the bottom
  // left.
  void TouchDown(int finger, Vec2 point);
  void TouchMove(int finger, Vec2 point);
  void TouchUp(int finger, Vec2 point);
  // Where it last was.
  void TouchUp(int finger);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void Type(std::string_view text);
  void TurnWheel(Vec2 point, Vec2 notches);
  void SetInBackground(bool inBackground);

  // Each goes down, runs a frame, comes up and runs another.
  void Tap(Vec2 point, int finger = 0);
  void PressKey(Key key);

  // All that the mixer puts out, as stereo frames, in step with the clock.
  Event<std::span<const float>> soundMixed;
  // Writes it to a file too, from now on. Both throw std::runtime_error when the file cannot be written.
  void RecordTo(const std::filesystem::path& wavFile) { recording_.emplace(wavFile); }
  void SaveScreenshot(const std::filesystem::path& pngFile);
  void StopRecording() { recording_.reset(); }

  void Attach(Runtime& runtime) override;
  void Detach() override;
  void PumpEvents() override {}
  double SteadyTime() const override { return now_; }
  UtcTime WallTime() const override { return device.wallTime; }
  std::chrono::seconds UtcOffset(UtcTime moment) const override;
  std::uint64_t RandomSeed() const override { return device.seed; }
  Int2 ScreenSize() const override { return device.screenSize; }
  float ScreenDpi() const override { return device.dpi; }
  std::string SystemLanguage() const override { return device.language; }
  Reachability InternetReachability() override { return device.reachability; }
  std::int64_t FreeSpaceMegabytes() const override { return device.freeSpaceMegabytes; }
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }

 private:
  void MixSound(double seconds);

  Runtime* runtime_ = nullptr;
  std::shared_ptr<MixerOutput> mixer_;
  double framesOwed_ = 0;
  std::optional<WavFile> recording_;
  double now_ = 0;
};

}  // namespace engine
