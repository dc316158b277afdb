#pragma once

// The enumerations that the global values hold.
namespace MelvoUtility {

enum class GameModeType {
  None = 0,
  Practice = 1,
  SpeedUpChallengeMode = 2,
  ClearMode = 3,
  EndlessTileMode = 4
};

enum class BottomMenuType { BM_Home = 0, BM_Music = 1, BM_Shop = 2, BM_Option = 3, BM_Max = 4 };

// The tabs of the lobby's song lists.
enum class TabMenuType { None = 0, Stage = 1, Special = 2, Like = 3 };

enum class MusicSortType { StageNumberAsc = 0, StageNumberDesc = 1, PointAsc = 2, PointDesc = 3, Max = 4 };

}  // namespace MelvoUtility
