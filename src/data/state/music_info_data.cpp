/*
 * Keeps the progress records of songs, found by searching the list for a music index. The setters
 * go through GetOrAddMusicInfo, so a record appears with the first value written, while
 * GetMusicInfo only looks. The home page's pick reads the list together with the song table.
 */
#include "data/state/music_info_data.h"

#include <algorithm>

#include "data/rules/music_info_utility.h"
#include "data/rules/row_lookup.h"

namespace Melvo::GameData {
namespace {

// A song without a table row does not count as closed.
bool IsClosedSecret(const MusicInfo& progress) {
  const auto* row = MusicInfoUtility::GetMusicInfoData(progress.MusicIndex);
  return row && row->OptionType == MusicOptionType::Stage_Secret && progress.RemainAdCount > 0;
}

}  // namespace

void MusicInfo::BringIntoRange() {
  GetStar = std::clamp(GetStar, 0, kMaxPoints);
  GetCrown = std::clamp(GetCrown, 0, kMaxPoints);
  MaxScore = std::max(MaxScore, 0);
  MaxSpeedUpStep = std::max(MaxSpeedUpStep, 0);
  // More than the table asks for now counts as that many when it is used.
  RemainAdCount = std::max(RemainAdCount, 0);
}

const MusicInfo* MusicInfoData::GetMusicInfo(int musicIndex) const {
  return FirstRowWith(MusicInfoList, &MusicInfo::MusicIndex, musicIndex);
}

MusicInfo& MusicInfoData::GetOrAddMusicInfo(int musicIndex) {
  if (auto* existing = FirstRowWith(MusicInfoList, &MusicInfo::MusicIndex, musicIndex)) return *existing;
  // Growing a deque at its end leaves references to its other records valid. A new record takes
  // its advertisement count from the rules, not from the struct's default.
  return MusicInfoList.emplace_back(
      MusicInfo{.MusicIndex = musicIndex, .RemainAdCount = MusicInfoUtility::SecretBoxAdCount()});
}

void MusicInfoData::SetMusicInfo(int musicIndex, int getStar, int getCrown, int maxScore, bool isLike,
                                 bool isBonus) {
  auto& progress = GetOrAddMusicInfo(musicIndex);
  // A run worth 1 star leaves a stored 3 alone, while the two flags below take the new value even
  // if it is false.
  progress.GetStar = std::max(progress.GetStar, getStar);
  progress.GetCrown = std::max(progress.GetCrown, getCrown);
  progress.MaxScore = std::max(progress.MaxScore, maxScore);
  progress.IsLike = isLike;
  progress.IsBonus = isBonus;
}

void MusicInfoData::SetSpeedUpStep(int musicIndex, int step) {
  auto& progress = GetOrAddMusicInfo(musicIndex);
  progress.MaxSpeedUpStep = std::max(progress.MaxSpeedUpStep, step);
}

void MusicInfoData::SetMusicLike(int musicIndex, bool isLike) {
  GetOrAddMusicInfo(musicIndex).IsLike = isLike;
}

void MusicInfoData::SetRemainAdCount(int musicIndex, int count) {
  GetOrAddMusicInfo(musicIndex).RemainAdCount = count;
}

void MusicInfoData::BringIntoRange() {
  for (MusicInfo& progress : MusicInfoList) progress.BringIntoRange();
}

int MusicInfoData::GetHomeDefaultPlayMusicIndex() const {
  int offered = 1;
  if (MusicInfoList.empty()) return offered;
  auto least = MusicInfoList.front().Points();
  for (const auto& progress : MusicInfoList) {
    // Only a record with more points than the least so far is passed over, so the later of two
    // equals wins: open songs with 4, 2 and 2 points offer the third.
    if (IsClosedSecret(progress) || progress.Points() > least) continue;
    offered = progress.MusicIndex;
    least = progress.Points();
  }
  return offered;
}

}  // namespace Melvo::GameData
