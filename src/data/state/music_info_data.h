#pragma once

#include <cstdint>
#include <deque>

namespace Melvo::GameData {

// The most stars that a song gives, and the most crowns, which follow them.
inline constexpr int kMaxPoints = 3;

// The player's progress in one song. Stars, crowns, score and step are the best so far.
struct MusicInfo {
  int MusicIndex = 0;
  int GetStar = 0;
  int GetCrown = 0;
  int MaxScore = 0;
  int MaxSpeedUpStep = 0;
  bool IsLike = false;
  // The song's runs still offer bonus time.
  bool IsBonus = true;
  // Advertisements left to watch before a secret song opens.
  int RemainAdCount = 3;

  std::int64_t Points() const { return std::int64_t{GetStar} + GetCrown; }
  // Stars and crowns into 0 to 3, the other numbers to no less than 0.
  void BringIntoRange();
  bool operator==(const MusicInfo&) const = default;
};

// The progress in every song that the player has touched. Records keep their address until Clear.
class MusicInfoData {
 public:
  // In order of creation.
  std::deque<MusicInfo> MusicInfoList;

  bool ContainsMusicInfo(int musicIndex) const { return GetMusicInfo(musicIndex) != nullptr; }
  // Null without a record.
  const MusicInfo* GetMusicInfo(int musicIndex) const;
  MusicInfo& GetOrAddMusicInfo(int musicIndex);

  // The setters create the record if need be. Stars, crowns, score and step only ever grow.
  void SetMusicInfo(int musicIndex, int getStar, int getCrown, int maxScore, bool isLike, bool isBonus);
  void SetSpeedUpStep(int musicIndex, int step);
  void SetMusicLike(int musicIndex, bool isLike);
  void SetRemainAdCount(int musicIndex, int count);
  void Clear() { MusicInfoList.clear(); }
  // Every record. A record of a song that the table lacks is kept: every reader skips it.
  void BringIntoRange();

  // The song that the home page offers: the one with the least progress.
  int GetHomeDefaultPlayMusicIndex() const;
};

}  // namespace Melvo::GameData
