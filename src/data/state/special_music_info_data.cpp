/*
 * Tracks which special songs are unlocked and how many highlight plays each has left. No timer
 * refills the plays: it happens inside IsValidHighlightPlay, when a song without plays is asked
 * about after its refill time, so that question can change the record. SetHighlightNextPlayTime
 * starts the wait, and NextHighlightPlayRemaindTime tells how much of it is left.
 */
#include "data/state/special_music_info_data.h"

#include <algorithm>

#include "data/rules/music_info_utility.h"
#include "data/rules/row_lookup.h"

namespace Melvo {

using SpecialMusicInfo = SpecialMusicInfoData::SpecialMusicInfo;

bool SpecialMusicInfo::IsValidHighlightPlay() {
  if (HighlightPlayCount > 0) return true;
  // A new record has no plays and a refill time in year one, long past, so the first question
  // fills it. At the very instant of the refill time the answer is still no.
  if (NextHighlightPlayTime >= DateTime::Now()) return false;
  HighlightPlayCount = MusicInfoUtility::DefaultHighlightPlayCount();
  return true;
}

TimeSpan SpecialMusicInfo::NextHighlightPlayRemaindTime() const {
  return std::max(NextHighlightPlayTime - DateTime::Now(), TimeSpan::zero());
}

void SpecialMusicInfo::BringIntoRange() { HighlightPlayCount = std::max(HighlightPlayCount, 0); }

SpecialMusicInfo* SpecialMusicInfoData::GetSpecialMusicInfo(int musicIndex) {
  return FirstRowWith(SpecialMusicInfoList, &SpecialMusicInfo::MusicIndex, musicIndex);
}

SpecialMusicInfo& SpecialMusicInfoData::GetOrAddSpecialMusicInfo(int musicIndex) {
  if (auto* existing = GetSpecialMusicInfo(musicIndex)) return *existing;
  auto& added = SpecialMusicInfoList.emplace_back();
  added.MusicIndex = musicIndex;
  return added;
}

void SpecialMusicInfoData::BringIntoRange() {
  for (SpecialMusicInfo& record : SpecialMusicInfoList) record.BringIntoRange();
}

std::vector<SpecialMusicInfo> SpecialMusicInfoData::UnLockSpecialMusicInfoList() const {
  std::vector<SpecialMusicInfo> unlocked;
  // These are copies: changing them leaves the state as it is.
  std::ranges::copy_if(SpecialMusicInfoList, std::back_inserter(unlocked), &SpecialMusicInfo::IsUnlock);
  return unlocked;
}

bool SpecialMusicInfoData::IsUnlock(int musicIndex) {
  const auto* record = GetSpecialMusicInfo(musicIndex);
  return record && record->IsUnlock;
}

bool SpecialMusicInfoData::IsValidHighlightPlay(int musicIndex) {
  auto* record = GetSpecialMusicInfo(musicIndex);
  // Asking about a song without a record does not create one.
  return !record || record->IsValidHighlightPlay();
}

void SpecialMusicInfoData::SetSpecialMusic(int musicIndex, bool isUnlock, int playCount,
                                           DateTime nextPlayTime) {
  // The record is overwritten where it lies, so pointers to it stay good and see the new values.
  GetOrAddSpecialMusicInfo(musicIndex) = {musicIndex, isUnlock, playCount, nextPlayTime};
}

void SpecialMusicInfoData::SetUnlockSpecialMusic(int musicIndex) {
  GetOrAddSpecialMusicInfo(musicIndex).IsUnlock = true;
}

void SpecialMusicInfoData::SetHighlightPlayCount(int musicIndex, int count) {
  GetOrAddSpecialMusicInfo(musicIndex).HighlightPlayCount = count;
}

void SpecialMusicInfoData::SetHighlightNextPlayTime(int musicIndex, DateTime time) {
  auto* record = GetSpecialMusicInfo(musicIndex);
  if (!record) return;
  record->NextHighlightPlayTime = time;
  // With plays left, IsValidHighlightPlay would answer yes without looking at the time.
  record->HighlightPlayCount = 0;
}

}  // namespace Melvo
