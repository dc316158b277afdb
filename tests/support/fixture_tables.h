#pragma once

#include <string>

#include "data/tables/csv_data_manager.h"

// Small design tables that need no bundle. Change them as a test needs, through the store that is answered.
namespace testing_support {

// The songs. The first three make group 1; all have theme 1, 120 BPM, 20 bonus tiles, box 1 and an experience
// limit of 500. Song N has the chart "songN".
inline constexpr int kFirstSong = 1;
inline constexpr int kSecondSong = 2;  // introduced by level 2
inline constexpr int kSecretSong = 3;  // opened by 4 stars
inline constexpr int kGoldSong = 4;    // costs 300, and has highlight plays
inline constexpr int kRubySong = 5;    // costs 10

// Also installs:
// - levels 1 to 4, left with 100, 200 and 300 experience for 10, 20 and 30 gold and 1, 2 and 3 AP;
// - box 1, which pays 100 gold, 10 to 20 more, and 1 ruby;
// - a new player's 5 AP, 500 gold and 20 ruby; 3 advertisements for a secret song, 3 highlight plays, 3 boxes
//   a run, and 100 gold for the first continue.
// Follow it with OffLineDataManager's LoadGameData for a new player.
Melvo::CSVDataManager& InstallFixtureTables();

void SetKeyValue(const std::string& key, int value);

}  // namespace testing_support
