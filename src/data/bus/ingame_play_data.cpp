/*
 * Checks each paid or rewarded command of a run, changes the player's and the songs' live state,
 * and calls Commit once that state is complete. The result command does the most: it copies the
 * song's old record, works out bonus gold and experience against that copy, and only then writes
 * the new record and the balances. Gold, Ap and Ruby are all added through Credit, which keeps
 * them within range.
 */
#include "data/bus/ingame_play_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/global_value_utility.h"
#include "data/rules/key_value_info_utility.h"
#include "data/rules/music_info_utility.h"
#include "data/rules/player_level_utility.h"
#include "data/state/data_manager.h"
#include "services/analytics/game_mode_name.h"
#include "services/analytics_manager.h"

namespace Melvo {
namespace {

using GameData::kMaxPoints;
using PlayData::Protocol::INGAME;

// The product is taken in single precision, which decides where it rounds up.
constexpr float kExpPerPoint = 0.04f;

// A full purse stays full; it does not wrap around into debt.
void Credit(int& balance, std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  // The sum is formed in 64 bits and cut afterwards: a balance of 2147483600 plus 100 becomes
  // 2147483647.
  balance = static_cast<int>(std::clamp<std::int64_t>(balance + amount, Limits::min(), Limits::max()));
}

int EarnedExp(int score, const MusicInfoCSVData& song) {
  // A score of 1010 comes to about 40.4 and rounds up to 41. The song's ExpLimit is applied last.
  return std::min(song.ExpLimit, static_cast<int>(std::ceil(static_cast<float>(score) * kExpPerPoint)));
}

// Outside the tutorial, a song offers bonus time until the player has all its stars.
bool KeepsBonusTime(const RunReport& run, const GameData::MusicInfo& before) {
  // The run's stars and the old record's both count, so the very run that first reaches kMaxPoints
  // already ends the bonus time.
  return run.isTutorial || (run.getStar < kMaxPoints && before.GetStar < kMaxPoints);
}

// In the clear mode, all crowns pay for every bonus tile, but only the first time.
int BonusGold(const RunReport& run, const MusicInfoCSVData& song, const GameData::MusicInfo& before) {
  const bool fullClear =
      run.gameMode == GameModeType::ClearMode && run.getCrown >= kMaxPoints && !KeepsBonusTime(run, before);
  // Short of a full clear, the run pays the points it collected. Besides the crowns, a full clear
  // needs all stars, from this run or the old record, and cannot happen in the tutorial.
  if (!fullClear) return run.getBonus;
  // `before` is the record without this run. A repeated full clear therefore pays 0, and the
  // points collected in it do not count either.
  return before.GetCrown < kMaxPoints ? song.BonusTiles : 0;
}

// Adds the result's experience to the player, and notes in it what the levels passed will pay.
void GainExp(GameData::PlayerInfoData& player, RunResult& result) {
  if (PlayerLevelUtility::IsMaxLevel(player.Level)) return;
  // Widened before adding, so that the sum cannot overflow. Reaching MaxExp exactly is already a
  // level up.
  if (std::int64_t{player.Exp} + result.getExp < player.MaxExp) {
    player.Exp += result.getExp;
    return;
  }
  // Needs the player's old level and experience, so both fields stay untouched until the loop
  // below has started from the old level.
  const auto reached = PlayerLevelUtility::AddExp(player.Level, player.Exp, result.getExp);
  result.isLevelUp = true;
  // Each level left behind pays its own reward: going from 3 to 5 adds those of levels 3 and 4,
  // not of 5.
  for (int level = player.Level; level < reached.level; ++level) {
    Credit(result.levelUpRewardGold, PlayerLevelUtility::GetRewardCoin(level));
    Credit(result.levelUpRewardAp, PlayerLevelUtility::GetRewardAp(level));
  }
  player.SetLevel(reached.level);
  player.Exp = reached.exp;
}

}  // namespace

void IngamePlayData::InGameStart(int /*musicIndex*/) {
  // Goes past Commit, as there is no changed state to save.
  PlayDataResultProcess(INGAME::GAME_START, PlayDataResult::Done);
}

PlayDataResult IngamePlayData::InGameResult(const RunReport& run) {
  const auto* song = MusicInfoUtility::GetMusicInfoData(run.musicIndex);
  if (!song) return PlayDataResult::Refused;
  auto& player = DataManager::PlayerInfo();
  auto& songs = DataManager::MusicInfo();
  // A copy, because SetMusicInfo below overwrites the record while the comparisons need the old
  // values. It comes after the song check, since it may add a record and a refused command must
  // not.
  const GameData::MusicInfo before = songs.GetOrAddMusicInfo(run.musicIndex);

  RunResult result{.musicIndex = run.musicIndex,
                   .score = run.score,
                   .getStar = run.getStar,
                   .getCrown = run.getCrown,
                   .getBonusPoint = BonusGold(run, *song, before),
                   .isTutorial = run.isTutorial,
                   .isNewRecord = run.score > before.MaxScore,
                   .getBonusBoxList = run.getBonusBoxList,
                   .getExp = EarnedExp(run.score, *song),
                   .preLevel = player.Level,
                   .preExp = player.Exp};
  // Must stay between the reading of preLevel and preExp above and of curLevel and curExp below.
  // It also fills in the level rewards that are credited further down.
  GainExp(player, result);
  result.curLevel = player.Level;
  result.curExp = player.Exp;

  if (run.gameMode == GameModeType::SpeedUpChallengeMode)
    songs.SetSpeedUpStep(run.musicIndex, run.speedUpStep);
  songs.SetMusicInfo(run.musicIndex, run.getStar, run.getCrown, run.score, before.IsLike,
                     KeepsBonusTime(run, before));
  // Both sources of gold go in as one credit; widening the first keeps their sum from overflowing
  // before Credit can limit it.
  Credit(player.Gold, std::int64_t{result.getBonusPoint} + result.levelUpRewardGold);
  Credit(player.Ap, result.levelUpRewardAp);
  return Commit(INGAME::GAME_RESULT, result);
}

PlayDataResult IngamePlayData::InGameBonusBoxOpen(const BonusBoxInfo* boxInfo) {
  if (!boxInfo) return PlayDataResult::Refused;
  const auto pay = [boxInfo](int& balance, BonusBoxRewardType type) {
    // A negative total counts as 0, so opening boxes takes nothing away. A total of 30 with a
    // watched advertisement credits 60.
    Credit(balance, std::int64_t{std::max(boxInfo->GetTotalReward(type), 0)} * boxInfo->RewardMultiplier());
  };
  auto& player = DataManager::PlayerInfo();
  pay(player.Ap, BonusBoxRewardType::Ap);
  pay(player.Gold, BonusBoxRewardType::Gold);
  pay(player.Ruby, BonusBoxRewardType::Ruby);
  return Commit(INGAME::BONUSBOX_OPEN);
}

PlayDataResult IngamePlayData::InGameGoldContinue(int continueCount) {
  const int price = KeyValueInfoUtility::ContinueNeedGold(continueCount);
  auto& player = DataManager::PlayerInfo();
  // The price is 0 while the tables are not loaded or lack the key, and that refuses the continue
  // instead of giving it away.
  if (price <= 0 || player.Gold < price) return PlayDataResult::Refused;
  player.Gold -= price;
  const PlayDataResult result = Commit(INGAME::GAME_CONTINUE_USE_GOLD);
  const auto& selection = GlobalValueUtility::Instance();
  // Logged only for a continue that was paid. The song and mode come from the global selection, as
  // the command is not given them.
  AnalyticsManager::Instance().LogEvent(
      fmt::format("Continue_Play_{0}", continueCount),
      {{"MusicIndex", std::to_string(selection.PlayMusicIndex)}, {"Mode", GameModeName(selection.GameMode)}});
  return result;
}

}  // namespace Melvo
