// What a player hears: the guitar under the sound switches, and the music while a scene fades out.

#include "audio/sound_manager.h"
#include "engine/audio/audio_format.h"
#include "play/run/zirize_game_mode.h"
#include "scenes/fade_in_out.h"
#include "screens/ingame/ingame_scene.h"
#include "support/journey_test.h"
#include "support/listening.h"

namespace Melvo {
namespace {

using testing_support::Peak;

constexpr auto kMusic = "OptionUI.OnClickBtn_BGM";
constexpr auto kEffects = "OptionUI.OnClickBtn_SFX";
constexpr auto kAllSound = "OptionUI.OnClickBtn_GameMusic";
constexpr float kSilent = 0.0001f;
constexpr int kRows = 8;
constexpr double kOnset = 0.02;  // seconds

// The stretch of `seconds` from `start`, as far as the sound goes.
std::span<const float> Part(std::span<const float> sound, double start, double seconds) {
  const auto first =
      std::min(static_cast<std::size_t>(std::max(start, 0.0) * kAudioSampleRate), sound.size());
  const auto count = static_cast<std::size_t>(seconds * kAudioSampleRate);
  return sound.subspan(first, std::min(count, sound.size() - first));
}

// The root mean square of that stretch.
float Loudness(std::span<const float> sound, double start, double seconds) {
  const auto part = Part(sound, start, seconds);
  double sum = 0;
  for (const float value : part) sum += value * value;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(part.size(), 1))));
}

class SoundJourney : public testing_support::JourneyTest {
 protected:
  // The left channel, and where in it each touched tile was first heard.
  struct Heard {
    std::vector<float> left;
    std::vector<double> hits;  // seconds
  };

  void EnterLobby() {
    PrepareSave([](LocalGameData& save) {
      save._playerInfoData.IsFirstLogin = false;
      save._musicInfoData._musicInfos = {{.MusicIndex = 1, .GetStar = 3, .MaxScore = 3}};
    });
    LaunchToLobby();
    AwaitLobby();
  }

  void AwaitLobby() {
    driver->Until([] { return SceneCtr().GetScene()->LoadedDone(); });
  }

  // Presses these switches in the options, which then close.
  void Switch(std::initializer_list<std::string_view> switches) {
    Steps("press LobbyScene.OnClickOption\nwait 0.3");
    for (const std::string_view label : switches) Steps(fmt::format("press {}\nwait 0.3", label));
    Steps("press OptionUI.OnClickClose\nwait 0.5");
  }

  static Mode::Zirize::ZirizeGameMode& Run() { return *SceneCtr().GetScene<IngameScene>()->_gameMode; }

  // The first rows of the first song, heard from the end of the ready count; then back to the lobby.
  Heard PlayTheFirstSong() {
    Steps("press BottomMenu.OnClickMenu 2\npress MusicListScrollItem.OnClickPlay 1");
    Arrive("Ingame");
    Steps("press IngameMusicInfo.OnClickClearModeStart");
    driver->Until([] { return Run().MusicState() == BGMState::State_Play; });

    Heard heard;
    Object listener;
    int lastHit = Run()._playInfo->LastHitNoteIndex();
    // A touch plays in its frame, so it is heard from the first block that is mixed after it.
    host.soundMixed.Add(&listener, [&](std::span<const float> stereo) {
      if (const int hit = Run()._playInfo->LastHitNoteIndex(); hit != lastHit) {
        lastHit = hit;
        heard.hits.push_back(static_cast<double>(heard.left.size()) / kAudioSampleRate);
      }
      for (std::size_t i = 0; i < stereo.size(); i += kAudioChannels) heard.left.push_back(stereo[i]);
    });
    Steps(fmt::format("play {}\nwait 0.5", kRows));
    host.soundMixed.Remove(&listener);

    Steps("press IngameMenu.MenuOpen\npress IngameMenu.ClickHomeBtn\npress IngameMenu.ClickHomeOk");
    Arrive("Lobby");
    AwaitLobby();
    return heard;
  }
};

TEST_F(SoundJourney, AllSoundOffSilencesTheGuitarAndTheOtherSwitchesLeaveItPlaying) {
  EnterLobby();
  const Heard on = PlayTheFirstSong();
  ASSERT_EQ(on.hits.size(), kRows);
  const float loud = Peak(on.left);
  EXPECT_GT(loud, 0.1f);
  EXPECT_LT(Peak(Part(on.left, 0, on.hits.front())), kSilent) << "nothing before the first tile";
  for (const double hit : on.hits) {
    SCOPED_TRACE(fmt::format("the hit at {:.3f} s", hit));
    const float before = Loudness(on.left, hit - kOnset, kOnset);
    const float after = Loudness(on.left, hit, kOnset);
    EXPECT_GT(after, 0.05f);
    EXPECT_GT(after, 2 * before);
  }

  Switch({kAllSound});
  const Heard off = PlayTheFirstSong();
  EXPECT_EQ(off.hits.size(), kRows);
  EXPECT_LT(Peak(off.left), kSilent);

  // Music off, then effects off instead: either leaves the master on.
  Switch({kAllSound, kMusic});
  EXPECT_NEAR(Peak(PlayTheFirstSong().left), loud, 0.05f * loud);
  Switch({kMusic, kEffects});
  EXPECT_NEAR(Peak(PlayTheFirstSong().left), loud, 0.05f * loud);
}

TEST_F(SoundJourney, TheMusicFallsSilentAlongTheFadeOutOfTheLobby) {
  EnterLobby();
  Switch({kEffects});  // so that the tap on the song makes no sound of its own
  Steps("press BottomMenu.OnClickMenu 2\nwait 1");
  std::vector<float> left;
  std::optional<double> fadeStart;
  Object listener;
  host.soundMixed.Add(&listener, [&](std::span<const float> stereo) {
    if (!fadeStart && FadeInOut::Instance()->IsFade()) {
      fadeStart = static_cast<double>(left.size()) / kAudioSampleRate;
    }
    for (std::size_t i = 0; i < stereo.size(); i += kAudioChannels) left.push_back(stereo[i]);
  });
  Steps("wait 0.5\npress MusicListScrollItem.OnClickPlay 1\nwait 1");
  host.soundMixed.Remove(&listener);
  ASSERT_TRUE(fadeStart);
  const float fade = FadeInOut::Instance()->_fadeDurationTime;

  // The lobby's music changes by itself too, so it is heard in long stretches.
  const float before = Loudness(left, *fadeStart - fade, fade);
  const float firstHalf = Loudness(left, *fadeStart, fade / 2);
  const float secondHalf = Loudness(left, *fadeStart + fade / 2, fade / 2);
  const float last = Loudness(left, *fadeStart + fade - 0.05, 0.05);
  EXPECT_GT(before, 0.02f);
  EXPECT_GT(firstHalf, 0.3f * before);
  EXPECT_LT(secondHalf, 0.6f * firstHalf);
  EXPECT_LT(last, 0.15f * before) << "it stops once it is nearly silent";
  EXPECT_LT(Peak(Part(left, *fadeStart + fade + 0.02, 1)), kSilent);
}

}  // namespace
}  // namespace Melvo
