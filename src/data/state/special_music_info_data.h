#pragma once

#include <deque>
#include <vector>

#include "data/state/date_time.h"

namespace Melvo {

// The purchases and highlight plays of special songs. Records keep their address until Clear.
class SpecialMusicInfoData {
 public:
  struct SpecialMusicInfo {
    int MusicIndex = 0;
    bool IsUnlock = false;
    // The highlight plays left, and when they refill once they are used up.
    int HighlightPlayCount = 0;
    DateTime NextHighlightPlayTime;

    // Refills the plays first if that is due.
    bool IsValidHighlightPlay();
    // Never negative.
    TimeSpan NextHighlightPlayRemaindTime() const;
    // No fewer than 0 plays. The refill time stays as it is, however far ahead.
    void BringIntoRange();
  };

  // In order of creation.
  std::deque<SpecialMusicInfo> SpecialMusicInfoList;

  bool ContainsMusicInfo(int musicIndex) { return GetSpecialMusicInfo(musicIndex) != nullptr; }
  // Null without a record.
  SpecialMusicInfo* GetSpecialMusicInfo(int musicIndex);
  SpecialMusicInfo& GetOrAddSpecialMusicInfo(int musicIndex);
  std::vector<SpecialMusicInfo> UnLockSpecialMusicInfoList() const;

  // A song without a record is locked and has all its highlight plays.
  bool IsUnlock(int musicIndex);
  bool IsValidHighlightPlay(int musicIndex);

  // These create the record if need be.
  void SetSpecialMusic(int musicIndex, bool isUnlock, int playCount, DateTime nextPlayTime);
  void SetUnlockSpecialMusic(int musicIndex);
  void SetHighlightPlayCount(int musicIndex, int count);
  // Takes away the plays of an existing record until `time`.
  void SetHighlightNextPlayTime(int musicIndex, DateTime time);
  void Clear() { SpecialMusicInfoList.clear(); }
  // Every record. A record of a song that the table lacks is kept: every reader skips it.
  void BringIntoRange();
};

}  // namespace Melvo
