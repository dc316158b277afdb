#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace Melvo {

// The save file: the live state as one enciphered JSON document, rewritten whole after every change.
// A file that was read but does not load is never written over; it is kept beside the save as
// GameData.data.damaged, and so is one longer than kMostSaveBytes. One that cannot be read at all stops the
// game, and stays as it is.
class OffLineDataManager {
 public:
  // A save takes some hundred bytes a song.
  static constexpr std::uintmax_t kMostSaveBytes = 4 << 20;

  static OffLineDataManager& Instance();

  // Makes the file's folder.
  OffLineDataManager();

  const std::filesystem::path& SavePath() const { return _localGameDataPath; }

  // Fills the live state from the file, or as a new player's. It needs the design tables. A file that is
  // there but cannot be read stops the game, with a line that names it, and nothing saves over it; so does a
  // link to nothing in the file's place, or anything but a folder in its folder's.
  void LoadGameData();
  // A failure leaves the old file whole and is logged, and the player is told of it once. The next save tries
  // again, and so do pausing, resuming and quitting.
  void SaveGameData();
  void SaveAll() { SaveGameData(); }
  // Starts afresh, without a file.
  void DeleteGameData();

 private:
  // Does nothing unless the file is damaged.
  std::error_code SetDamagedFileAside();

  std::filesystem::path _localGameDataPath;
  bool fileIsDamaged_ = false;
  bool fileIsOutOfReach_ = false;
  bool lastSaveFailed_ = false;
};

}  // namespace Melvo
