#pragma once

namespace Melvo::GameData {

// The player's level and purse.
struct PlayerInfoData {
  // True until the first-play popup has been used.
  bool IsFirstLogin = false;
  int Level = 0;
  // Gathered within the level, and needed to leave it.
  int Exp = 0;
  int MaxExp = 0;
  int Ap = 0;
  int Gold = 0;
  int Ruby = 0;

  void SetFirstLogin(bool value) { IsFirstLogin = value; }
  // Also looks up MaxExp.
  void SetLevel(int level);
  // Brings each number into what the game can use: the level into the level table, the experience into the
  // level, the purses to no debt. Numbers already there stay as they are.
  void BringIntoRange();
};

}  // namespace Melvo::GameData
