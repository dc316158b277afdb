#include "data/save/off_line_data_manager.h"

#include <cerrno>
#include <utility>

#include "app/prelude.h"
#include "app/seams.h"
#include "content/enciphered_record.h"
#include "data/rules/language_utility.h"
#include "data/save/local_game_data.h"
#include "engine/assets/files.h"

namespace Melvo {
namespace {

namespace fs = std::filesystem;

fs::file_type TypeOf(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type();
}

fs::path UnusedDamagedPath(const fs::path& path) {
  const std::string first = path.string() + ".damaged";
  fs::path candidate = first;
  for (int number = 2; fs::exists(fs::file_status(TypeOf(candidate))); ++number) {
    candidate = fmt::format("{}.{}", first, number);
  }
  return candidate;
}

bool IsFull(std::error_code error) {
  return error == std::errc::no_space_on_device || error == std::error_code(EDQUOT, std::generic_category());
}

// What the player is told of a save that failed; the cause decides what they can do about it, and the text
// names what is in the way where that is not the save itself.
std::string FailedSaveText(std::error_code error, std::string_view errorText) {
  if (IsFull(error)) return LanguageUtility::GetDescription("SAVE_FAILED");
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    return LanguageUtility::GetDescription("SAVE_FAILED_PERMISSION");
  }
  return LanguageUtility::GetDescriptionFormat("SAVE_FAILED_ERROR", errorText);
}

// Why nothing could be read where the save is looked for, though the player may have one: a link that leads
// nowhere, such as to a drive that is not mounted, in the place of the file or of its folder, or something
// other than a folder in the folder's place. Empty where there is simply no save yet.
std::string WhatIsInTheWay(const fs::path& save) {
  std::error_code ignored;
  for (const fs::path& place : {save, save.parent_path()}) {
    if (fs::is_symlink(fs::symlink_status(place, ignored)) && !fs::exists(fs::status(place, ignored))) {
      return fmt::format("{} is a link to {}, which is not there", place.string(),
                         fs::read_symlink(place, ignored).string());
    }
  }
  const fs::file_status folder = fs::status(save.parent_path(), ignored);
  if (fs::exists(folder) && !fs::is_directory(folder)) {
    return fmt::format("{} is not a folder", save.parent_path().string());
  }
  return {};
}

void StartAsNewPlayer() {
  LocalGameData gameData;
  gameData.DefaultData();
  gameData.Load();
}

}  // namespace

OffLineDataManager& OffLineDataManager::Instance() { return Service<OffLineDataManager>(); }

OffLineDataManager::OffLineDataManager() : _localGameDataPath(application::DataDir() / "Data/GameData.data") {
  std::error_code ignored;  // Every save tries again, and reports it.
  fs::create_directories(_localGameDataPath.parent_path(), ignored);

  // A player who makes room after a failure may leave without giving another command.
  const auto catchUp = [this] {
    if (lastSaveFailed_) SaveGameData();
  };
  Runtime::Current().backgroundChanged.Add([catchUp](bool) { catchUp(); });
  Runtime::Current().quitting.Add(catchUp);
}

void OffLineDataManager::LoadGameData() {
  // The start-up sequence can run again, and must not put an older file in place of unsaved progress.
  if (lastSaveFailed_) return SaveGameData();

  std::error_code error;
  const auto gameData = ReadEncipheredRecord<LocalGameData>(_localGameDataPath, kMostSaveBytes, error);
  const std::string why = !error             ? std::string()
                          : IsMissing(error) ? WhatIsInTheWay(_localGameDataPath)
                                             : error.message();
  if (!why.empty()) {
    // Progress that is there but out of reach is neither damaged nor lost: the player can mend the file's
    // rights, the link or the disk, and find it as it was.
    fileIsOutOfReach_ = true;
    return Runtime::Current().Stop(
        fmt::format("Cannot read the save file {}: {}", _localGameDataPath.string(), why));
  }
  gameData ? gameData->Load() : StartAsNewPlayer();
  fileIsDamaged_ = !gameData && !error;
  if (const std::error_code aside = SetDamagedFileAside()) {
    console::Error("The save file can be neither loaded nor moved aside: {}", aside.message());
  }
}

void OffLineDataManager::SaveGameData() {
  if (fileIsOutOfReach_) return;
  LocalGameData gameData;
  gameData.Save();
  fs::path culprit;
  std::error_code error = SetDamagedFileAside();
  if (!error) error = WriteEncipheredRecord(_localGameDataPath, gameData, &culprit);

  const bool playerKnew = std::exchange(lastSaveFailed_, static_cast<bool>(error));
  if (!error) return;
  const std::string errorText = ReplaceErrorText(error, culprit, _localGameDataPath);
  console::Error("The game was not saved to {}: {}", _localGameDataPath.string(), errorText);
  if (!playerKnew) ShowMessage(FailedSaveText(error, errorText));
}

void OffLineDataManager::DeleteGameData() {
  std::error_code error;
  fs::remove(_localGameDataPath, error);
  if (error) console::Error("The save file was not deleted: {}", error.message());
  lastSaveFailed_ = false;
  StartAsNewPlayer();
}

std::error_code OffLineDataManager::SetDamagedFileAside() {
  if (!fileIsDamaged_) return {};
  const fs::path aside = UnusedDamagedPath(_localGameDataPath);
  std::error_code error;
  fs::rename(_localGameDataPath, aside, error);
  if (error && error != std::errc::no_such_file_or_directory) return error;
  if (!error) console::Warning("The save file could not be loaded, and is kept as {}", aside.string());
  fileIsDamaged_ = false;
  return {};
}

}  // namespace Melvo
