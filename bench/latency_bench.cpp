#include <atomic>
#include <random>
#include <thread>

#include "bench.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/host/sdl/sdl_host.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

// The host's share of the way from finger to sound: the real frame loop and audio thread, with drawing on,
// and a listener that does nothing but start a click.
namespace engine {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock;

constexpr int kTouchCount = 200;

// A background, and translucent tiles over half of it.
void BuildScenery() {
  constexpr Vec2 kTileSize{180, 320};
  Node& canvas = Scenes().ActiveRoot().AddChild().Add<Canvas>().GetNode();
  canvas.Add<Image>();
  for (int i = 0; i < 8; ++i) {
    Node& tile = canvas.AddChild();
    tile.transform.size = kTileSize;
    tile.transform.MoveTo((Vec2(i % 4, i / 2) - 1.5f) * kTileSize);
    tile.Add<Image>().color = kBlack.WithAlpha(0.5f);
  }
}

std::vector<double> TouchToSoundMilliseconds(bool onArrival) {
  std::atomic<Moment::time_point> heardAt;
  std::atomic<bool> listening = false, finished = false;
  const auto listen = [&](std::span<const float> block) {
    if (!listening || std::ranges::max(block) == 0) return;
    heardAt = Moment::now();
    listening = false;
  };
  const auto folder = bench::ScratchFolder();
  SdlHost host({.dataDir = folder, .unattended = true, .onSoundMixed = listen});
  Runtime runtime(host, {.dataDir = folder});
  BuildScenery();

  const auto click = std::make_shared<AudioClip>(std::vector<std::int16_t>(64, 10'000), 1, kAudioSampleRate);
  Service<Input>().touchArrived.Add([&](Touch& touch) {
    if ((touch.handledOnArrival = onArrival)) Service<Mixer>().Play(click);
  });
  runtime.On(Phase::Pointer).Add([&] {
    for (const Touch& touch : Service<Input>().Touches()) {
      if (touch.phase == TouchPhase::Began && !touch.handledOnArrival) Service<Mixer>().Play(click);
    }
    if (finished) runtime.Quit();
  });

  std::vector<double> delays;
  std::jthread finger([&] {
    std::mt19937 random;
    std::uniform_int_distribution pauseMicroseconds(15'000, 32'000);
    std::this_thread::sleep_for(500ms);
    while (delays.size() < kTouchCount) {
      listening = true;
      const auto touchedAt = Moment::now();
      host.PostTouch(0, true, kDesignSize / 2.0f);
      while (listening) std::this_thread::sleep_for(1ms);
      delays.push_back(std::chrono::duration<double, std::milli>(heardAt.load() - touchedAt).count());
      host.PostTouch(0, false, kDesignSize / 2.0f);
      std::this_thread::sleep_for(std::chrono::microseconds(pauseMicroseconds(random)));
    }
    finished = true;
  });
  host.Run();
  finger.join();
  return delays;
}

const bench::Benchmark kHostLatency("host_latency", [] {
  const std::vector<double> atOnce = TouchToSoundMilliseconds(true);
  bench::Report("host_latency.median", bench::Median(atOnce), "ms", 5);
  bench::Report("host_latency.p95", bench::Percentile(atOnce, 95), "ms", 10);
  const std::vector<double> perFrame = TouchToSoundMilliseconds(false);
  bench::Report("host_latency.once_a_frame_median", bench::Median(perFrame), "ms", {});
  bench::Report("host_latency.once_a_frame_p95", bench::Percentile(perFrame, 95), "ms", {});
});

}  // namespace
}  // namespace engine
