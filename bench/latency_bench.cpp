#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include "bench.h"
#include "data/tables/csv_data_manager.h"
#include "engine/graphics/camera.h"
#include "engine/host/sdl/audio_output.h"
#include "engine/host/sdl/sdl_host.h"
#include "play/input/game_mode_input_manager.h"
#include "support/play_stage.h"

// The way from finger to sound: a touch or key event at a random moment, through the real frame loop with
// drawing on, the touch router and a tile, to the first sample of its guitar leaving the mixer on the audio
// thread. A sound card plays it from there after the buffer that it grants.
namespace Melvo {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock;

constexpr int kSong = 2;
constexpr int kTouchCount = 120;

enum class Way { Touch, TouchOnceAFrame, Key };
// The key of each lane.
constexpr Key kLaneKeys[] = {Key::D, Key::F, Key::J, Key::K};

// What the three threads tell each other.
struct Signals {
  std::atomic<bool> silent = false;     // audio: the last block was
  std::atomic<bool> listening = false;  // finger: it has touched; audio clears it on the first sound
  std::atomic<Moment::time_point> heardAt;
  std::atomic<bool> tileWaits = false;  // main: a tile stands still at `spot` in `lane`; the finger clears it
  Vec2 spot{0};
  int lane = 0;
  std::atomic<bool> finished = false;
};

// Lets each tile fall to the middle of the screen, and holds the game there until it is hit and has sounded.
Task OfferTiles(testing_support::PlayStage* stage, Signals* signals) {
  while (!stage->loaded || !SoundManager::Instance().CompleteLowLatencyAnalyze()) co_await NextFrame();
  stage->Start();
  while (!signals->finished) {
    co_await NextFrame();
    const auto* tile = stage->mode->FrontNote();
    if (!tile->ValidInputDown() || tile->NoteGroup().WorldPosition().y > 0) continue;
    Time().scale = 0;
    const Camera& camera = *GameModeInputManager::TouchCamera();
    signals->spot = camera.WorldToScreen(tile->TouchSpot(camera.GetView()).value());
    signals->lane = tile->Lane();
    signals->tileWaits = true;
    while (signals->tileWaits && !signals->finished) co_await NextFrame();
    SoundManager::Instance().InitPlayFlag();
    Time().scale = 1;
  }
  application::Quit();
}

// Stops short when the game does not answer.
std::vector<double> TouchTiles(const SdlHost& host, Signals& signals, Way way) {
  const auto await = [](const auto& done) {
    for (const auto end = Moment::now() + 30s; !done() && Moment::now() < end;)
      std::this_thread::sleep_for(1ms);
    return done();
  };
  std::mt19937 random;
  std::uniform_int_distribution pauseMicroseconds(0, 16'667);
  std::vector<double> delays;
  while (delays.size() < kTouchCount && await([&] { return signals.tileWaits && signals.silent; })) {
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    signals.listening = true;
    const auto touchedAt = Moment::now();
    way == Way::Key ? host.PostKey(kLaneKeys[signals.lane], true) : host.PostTouch(0, true, signals.spot);
    if (!await([&] { return !signals.listening; })) break;
    delays.push_back(std::chrono::duration<double, std::milli>(signals.heardAt.load() - touchedAt).count());
    way == Way::Key ? host.PostKey(kLaneKeys[signals.lane], false) : host.PostTouch(0, false, signals.spot);
    signals.tileWaits = false;
  }
  signals.finished = true;
  return delays;
}

std::vector<double> TouchToSoundMilliseconds(Way way) {
  Signals signals;
  const auto listen = [&signals](std::span<const float> block) {
    signals.silent = std::ranges::max(block) == 0;
    if (signals.silent || !signals.listening) return;
    signals.heardAt = Moment::now();
    signals.listening = false;
  };
  const auto folder = bench::ScratchFolder();
  SdlHost host({.dataDir = folder, .unattended = true, .onSoundMixed = listen});
  Runtime runtime(host, {.dataDir = folder, .resourceDir = bench::BuildDir() / "resources"});

  testing_support::PlayStage stage;
  SoundManager::Instance().ChangeSFXVolume(0, 0);
  CSVDataManager::Instance().MUSICINFO[kSong - 1].BpmStep = {300};
  stage.InstallChart(kSong, testing_support::DrawnChart(std::string(2 * kTouchCount, '2')));
  stage.Load(kSong);
  GameModeInputManager::Instance()->routeOnArrival = way != Way::TouchOnceAFrame;
  stage.mode->StartTask(OfferTiles(&stage, &signals));

  std::vector<double> delays;
  std::jthread finger([&] { delays = TouchTiles(host, signals, way); });
  host.Run();
  finger.join();
  if (delays.size() < kTouchCount) throw std::runtime_error("a touch made no sound");
  return delays;
}

// What the sound card grants when the game asks it for its buffer. Where the machine has none, SDL's "disk"
// driver, writing nowhere, stands in for one, as it does for the figures of the background.
double GrantedBufferMilliseconds() {
  const auto granted = [] {
    const AudioOutput output([](std::span<float> stereo) { std::ranges::fill(stereo, 0.0f); }, true);
    return output.GrantedDeviceFrames();
  };
  int frames = granted();
  if (frames == 0) {
    fmt::print(stderr, "latency.sound_card_buffer: there is no sound card; SDL's disk driver stands in\n");
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> before = chosen ? std::optional<std::string>(chosen) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    frames = granted();
    before ? void(setenv("SDL_AUDIODRIVER", before->c_str(), 1)) : void(unsetenv("SDL_AUDIODRIVER"));
    unsetenv("SDL_DISKAUDIOFILE");
  }
  if (frames == 0) throw std::runtime_error("not even SDL's disk driver opens");
  return 1000.0 * frames / kAudioSampleRate;
}

const bench::Benchmark kLatency(
    "latency",
    {"latency.median", "latency.p95", "latency.key_median", "latency.key_p95", "latency.once_a_frame_median",
     "latency.once_a_frame_p95", "latency.sound_card_buffer"},
    [] {
      const std::vector<double> atOnce = TouchToSoundMilliseconds(Way::Touch);
      bench::Report("latency.median", bench::Median(atOnce), "ms", 5);
      bench::Report("latency.p95", bench::Percentile(atOnce, 95), "ms", 10);
      const std::vector<double> byKey = TouchToSoundMilliseconds(Way::Key);
      bench::Report("latency.key_median", bench::Median(byKey), "ms", 5);
      bench::Report("latency.key_p95", bench::Percentile(byKey, 95), "ms", 10);
      const std::vector<double> perFrame = TouchToSoundMilliseconds(Way::TouchOnceAFrame);
      bench::Report("latency.once_a_frame_median", bench::Median(perFrame), "ms", {});
      bench::Report("latency.once_a_frame_p95", bench::Percentile(perFrame, 95), "ms", {});
      bench::Report("latency.sound_card_buffer", GrantedBufferMilliseconds(), "ms", {});
    });

}  // namespace
}  // namespace Melvo
