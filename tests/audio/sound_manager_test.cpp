/*
 * Verifies effect, music and pooled playback by the level that leaves the mixer. Expected levels
 * are sums over the playing sources, each being clip level * call volume * the effect or music
 * volume * master. The fixture starts with music 1, effects 0.5 and master 1, so a 0.4 effect is
 * heard at 0.2.
 */
#include "audio/sound_manager.h"

#include "support/engine_test.h"
#include "support/listening.h"

namespace {

using namespace Melvo;
using namespace testing_support;

constexpr float kClose = 0.001f;

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() {
    sound.Initialize();
    sound.ChangeMasterVolume(1, 0.5f, 1);
  }

  float Level() { return SettledLevel(mixer); }

  SoundManager& sound = SoundManager::Instance();
  Mixer& mixer = Service<Mixer>();
};

TEST_F(SoundManagerTest, EffectsWaitForTheDefaultSoundsAndTakeTheEffectVolumeOnce) {
  sound.Play(LevelClip(0.4f));
  EXPECT_EQ(sound.TakePlay(FXSound::ResutBravo), nullptr);
  EXPECT_EQ(Level(), 0);

  // Taking a clip directly works before the default sounds are loaded, unlike the two calls above.
  sound.TakePlay(LevelClip(0.4f));
  EXPECT_NEAR(Level(), 0.2f, kClose);
  sound.LoadDefaultSound();
  sound.Play(LevelClip(0.4f), 0.5f);
  sound.PlayPos(LevelClip(0.4f), Vec3(0));
  // The first clip still plays: 0.2 + 0.4 * 0.5 * 0.5 + 0.2 = 0.5.
  EXPECT_NEAR(Level(), 0.5f, kClose);

  sound.ChangeSFXVolume(1, 0);
  EXPECT_NEAR(Level(), 0.5f, kClose) << "what is playing keeps its volume";
}

TEST_F(SoundManagerTest, AMissingSoundPlaysAsNothing) {
  sound.LoadDefaultSound();
  SoundManagerEntryExtension::Play(FXSound::Btn_Click);
  EXPECT_EQ(SoundManagerEntryExtension::TakePlay(FXSound::None), nullptr);
  // Max yields a pooled source although nothing is heard, whereas None yields null.
  EXPECT_NE(SoundManagerEntryExtension::TakePlay(FXSound::Max), nullptr);
  EXPECT_EQ(Level(), 0);
}

TEST_F(SoundManagerTest, APooledLoopStartsLateAndPlaysUntilItIsReleased) {
  PooledAudio* loop = sound.TakePlay(LevelClip(0.4f, 0.1), 1, 1, 0.3f, true);
  EXPECT_EQ(Peak(Listen(mixer, 0.3)), 0);
  // Runs far longer than the clip, so the level afterwards can only come from looping.
  Run(1);
  EXPECT_NEAR(Level(), 0.2f, kClose);

  loop->Release();
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(sound.ActiveSoundCount(), 0);
  // The peak count survives the release.
  EXPECT_EQ(sound.MaxActiveSoundCount(), 1);
}

TEST_F(SoundManagerTest, AllMusicFollowsTheMusicVolumeAtOnce) {
  auto& own = NewNode().Add<AudioSource>();
  sound.FollowMusicVolume(own);
  PooledAudio* pooled = sound.TakePlayMusic(FXSound::Default_BGM);
  for (AudioSource* source : {sound.GlobalBGM(), sound.GlobalInstrumentBGM(), &own, pooled->Value().Get()}) {
    source->SetClip(LevelClip(0.2f));
    source->Play();
  }
  EXPECT_NEAR(Level(), 0.8f, kClose);

  sound.ChangeMasterVolume(0.8f, 0.5f, 0.5f);
  // Four sources of 0.2 sum to 0.8, and music 0.8 * master 0.5 gives the factor 0.4.
  EXPECT_NEAR(Level(), 0.8f * 0.4f, kClose);
  EXPECT_EQ(sound.SFXVolume(), 0.25f);

  // Back in the pool, the source is an effect's again.
  pooled->Release();
  own.DestroyNow();
  ASSERT_EQ(sound.TakePlay(LevelClip(0.4f)), pooled);
  // Master 0 silences the music sources. The reused one must not follow it any more and stays at
  // 0.4 * 0.25 = 0.1.
  sound.ChangeBGMVolume(1, 0);
  EXPECT_NEAR(Level(), 0.1f, kClose);
}

TEST_F(SoundManagerTest, MuteReachesEverySourceOfAGrownPool) {
  sound.LoadDefaultSound();
  for (int i = 0; i < 7; ++i) sound.TakePlay(LevelClip(0.1f));
  sound.Play(LevelClip(0.1f));
  sound.GlobalBGM()->SetClip(LevelClip(0.1f));
  sound.GlobalBGM()->Play();

  sound.SoundMute(true);
  EXPECT_EQ(Level(), 0);
  sound.SoundMute(false);
  sound.ClearBGMSound();
  // Seven taken clips and one played clip at 0.05 each make 0.4; the music is gone.
  EXPECT_NEAR(Level(), 0.4f, kClose);
}

}  // namespace
