#include <complex>
#include <ranges>

#include "data/state/data_manager.h"
#include "engine/audio/audio_format.h"
#include "play/zirize_game_mode_utililty.h"
#include "play_test.h"
#include "support/listening.h"

// The songs that ship with the game.
namespace Melvo::Mode::Zirize {
namespace {

class PackedSongsTest : public PlayTest {
 protected:
  PackedSongsTest() {
    CSVDataManager::Instance().LoadCSVData();
    host.soundMixed.Add([this](std::span<const float> stereo) {
      peak = std::max(peak, testing_support::Peak(stereo));
      for (std::size_t i = 0; recording && i < stereo.size(); i += 2) recording->push_back(stereo[i]);
    });
  }

  // Plays a song to a point, lets its next row run out, and answers what the continue offer asks for. Then
  // continues, plays on to the next star or crown and, in its row, holds a hold tile to its end: the points
  // that this took must be those asked for.
  int ExpectTheOfferToAskForWhatTheNextStepTakes(int song, int rowsBeforeTheMiss, int passesBefore = 0) {
    Start(song);
    if (passesBefore > 0) {
      PlayUntil([&] {
        return Game().NoteLoopCount() >= passesBefore && Game().GameState() != GameState::BonusTime;
      });
    }
    player.PlayRows(rowsBeforeTheMiss);
    AwaitEnd();
    EXPECT_EQ(Game().EndType(), EndType::JudgeMentOut);
    if (!Screens().offer) {
      ADD_FAILURE() << "no continue was offered";
      return -1;
    }
    const int asked = Screens().offer->nextNeedScore;

    Continue();
    const int scoreBefore = Info().Score();
    const auto steps = [&] { return Info().GetStar() + Info().GetCrown(); };
    const int stepsBefore = steps();
    for (int row = 0; row < kRowsToAnyStep && steps() == stepsBefore; ++row) player.PlayRows(1);
    EXPECT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(asked, Info().Score() - scoreBefore);
    return asked;
  }

  using GameState = ZirizeGameMode::GameStateType;
  static constexpr int kRowsToAnyStep = 200;

  float peak = 0;
  std::optional<std::vector<float>> recording;
};

// How strongly a MIDI pitch sounds.
double Strength(std::span<const float> sound, int pitch) {
  const double turn = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0) / kAudioSampleRate;
  std::complex<double> sum;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double window = std::sin(std::numbers::pi * i / sound.size());
    sum += std::polar(window * window, turn * i) * static_cast<double>(sound[i]);
  }
  return std::abs(sum);
}

TEST_F(PackedSongsTest, EverySongIsPlayedToThreeCrownsWithoutAMissOrAClippedSample) {
  DataManager::MusicInfo().SetMusicInfo(kTutorial, 3, 0, 0, false, true);
  ASSERT_GT(CSVDataManager::Instance().MUSICINFO.size(), 1u);
  for (const MusicInfoCSVData& song : CSVDataManager::Instance().MUSICINFO) {
    SCOPED_TRACE(song.MusicFileName);
    Start(song.Index);
    PlayUntil([&] { return Info().GetCrown() == 3 || Game().EndType() != EndType::None; });
    EXPECT_EQ(Info().GetCrown(), 3);
    EXPECT_EQ(Screens().bonusPoints, song.BonusTiles);
    EXPECT_GT(Screens().boxes, 0);
    EXPECT_LT(std::exchange(peak, 0), 1);
  }
}

TEST_F(PackedSongsTest, TheTutorialSoundsItsTune) {
  constexpr int C = 60, D = 62, E = 64, F = 65, G = 67, A = 69;
  const std::vector tune{C, C, G, G, A, A, G, F, F, E, E, D, D, C, G, G, F, F, E, E, D};
  constexpr std::size_t kWindow = kAudioSampleRate / 8;
  Start(kTutorial);
  recording.emplace();

  for (int note = 0; note < std::ssize(tune); ++note) {
    SCOPED_TRACE(note);
    PlayUntil([&] { return Info().Score() > note; });
    recording->clear();
    RunUntil([&] { return recording->size() >= kWindow; });
    // The accompaniment reaches up to C; above that, the tune is the loudest.
    const int lowest = tune[note] == C ? C - 1 : C + 1;
    const auto strength = [&](int pitch) { return Strength(*recording, pitch); };
    EXPECT_EQ(std::ranges::max(std::views::iota(lowest, A + 2), {}, strength), tune[note]);
  }
}

// Its stars come with rows 12 and 26.
TEST_F(PackedSongsTest, TheTutorialsContinueOfferAsksForEveryRowUpToTheNextStar) {
  for (const auto& [rows, needed] : {std::pair(5, 7), {20, 6}, {24, 2}, {25, 1}}) {
    SCOPED_TRACE(rows);
    EXPECT_EQ(ExpectTheOfferToAskForWhatTheNextStepTakes(kTutorial, rows), needed);
    ASSERT_TRUE(Game().IsTutorial());
  }
}

// A continue is offered from the first star on.
TEST_F(PackedSongsTest, TheContinueOfferAsksForWhatTheNextStarOrCrownTakesInEveryMode) {
  constexpr int kLullaby = 4, kJingleBells = 6, kGreensleeves = 8, kTurkishMarch = 17;
  DataManager::MusicInfo().SetMusicInfo(kTutorial, 3, 0, 0, false, true);
  struct Miss {
    GameModeType mode;
    int song;
    int rows;
    int passes = 0;
  };
  const Miss misses[] = {
      // Holds before the second star; it comes with a tap.
      {GameModeType::EndlessTileMode, kJingleBells, 56},
      {GameModeType::EndlessTileMode, kJingleBells, 69},
      // The second star comes with a hold, and with a chord.
      {GameModeType::EndlessTileMode, kLullaby, 40},
      {GameModeType::EndlessTileMode, kTurkishMarch, 120},
      // The first crown, after bonus time: the pass that has ended counts no more.
      {GameModeType::EndlessTileMode, kTutorial, 0, 1},
      {GameModeType::EndlessTileMode, kTutorial, 5, 1},
      {GameModeType::ClearMode, kGreensleeves, 93},
      {GameModeType::ClearMode, kGreensleeves, 10, 1},
  };
  for (const Miss& miss : misses) {
    SCOPED_TRACE(testing::Message() << "song " << miss.song << ", " << miss.rows << " rows");
    SetMode(miss.mode);
    ExpectTheOfferToAskForWhatTheNextStepTakes(miss.song, miss.rows, miss.passes);
  }
}

TEST_F(PackedSongsTest, APreviewPlaysUnlessItIsMissingOrStoppedFirst) {
  using namespace ZirizeGameModeUtililty;
  const auto& songs = CSVDataManager::Instance().MUSICINFO;
  const int special = std::ranges::find(songs, StageType::Special, &MusicInfoCSVData::StageType)->Index;
  const AudioSource& source = *SoundManager::Instance().GlobalBGM();
  std::vector<float> lengths;
  const auto preview = [&](int song) {
    PlayPrevMusic(song, false, [&](float length) { lengths.push_back(length); });
  };

  preview(special);
  StopPrevMusic();
  Run(0.5);
  EXPECT_FALSE(source.IsPlaying());
  preview(special);
  Run(0.5);
  EXPECT_TRUE(source.IsPlaying());
  preview(kTutorial);
  Run(0.5);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(lengths, testing::ElementsAre(testing::Gt(5), 0));
}

}  // namespace
}  // namespace Melvo::Mode::Zirize
