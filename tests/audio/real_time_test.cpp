#include <cstdlib>

#include "audio/sound_manager.h"
#include "engine/host/sdl/sdl_host.h"
#include "support/engine_test.h"

namespace {

using namespace Melvo;
using namespace testing_support;

// By SDL's audio driver: "disk" stands in for a sound card, and with "dummy" there is none.
class TrackTestInRealTime : public testing::TestWithParam<const char*> {
 protected:
  TrackTestInRealTime() {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", GetParam(), true);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
  }
  ~TrackTestInRealTime() override {
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) unsetenv(name);
  }
};

// A busy machine may starve the audio thread for a trial, so their number is only reported.
TEST_P(TrackTestInRealTime, FindsEveryTrackGood) {
  const TempFolder folder;
  SdlHost host({.dataDir = folder.Path(), .size = Int2(90, 160)});
  Runtime runtime(host, {.dataDir = folder.Path(), .resourceDir = BuildDir() / "resources"});
  SoundManager& sound = SoundManager::Instance();
  sound.Initialize();

  int trials = 0;
  sound.OnAnalyzeMessage.Add([&](const std::string& text) {
    trials += text == "PROGRESS_AUDIO_ANALYZE";
    if (sound.CompleteLowLatencyAnalyze()) runtime.Quit();
  });
  sound.OnAnalyzeFailed.Add([&] { runtime.Quit(); });
  sound.StartAnalyzeAudioTrack();
  host.Run();

  EXPECT_TRUE(sound.CompleteLowLatencyAnalyze());
  EXPECT_EQ(sound.GetRealLowLatencyTrackMaxCount(), SoundManager::_androidMaxTrackCount);
  fmt::print("trials: {}\n", trials);
}

INSTANTIATE_TEST_SUITE_P(Drivers, TrackTestInRealTime, testing::Values("disk", "dummy"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
