/*
 * Checks the save file from both sides: what the game writes is deciphered with the openssl
 * command, and documents enciphered with that command are loaded by the game, so the format is not
 * judged by the game's own code alone. The tests cover new players, old and odd documents, numbers
 * out of range, damaged files, failures at the steps of saving and saves that cannot be read.
 * Relaunch() stands between writing and checking wherever the state on disk is what counts.
 * FileReplacer's injectFailure and real obstacles in the file system bring about the failures.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/seams.h"
#include "app/settings.h"
#include "data_test.h"
#include "engine/assets/files.h"

namespace Melvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing_support;
using testing::ElementsAre;

// The headless host's wall time, 2024-05-01 12:00 universal, in steps since the year 1.
constexpr std::int64_t kNoon = 638'501'616'000'000'000;
// A step is 100 nanoseconds, so 36,000,000,000 of them make 3600 seconds.
constexpr std::int64_t kHour = 36'000'000'000;
// Flags in the two top bits of a packed time; the 62 bits below hold the steps. kNoon is far below
// 2^62, so adding a flag is the same as setting its bit. kLocal is the sign bit, which makes a
// time that carries it a negative number in the document.
constexpr std::int64_t kUniversal = std::int64_t{1} << 62;
constexpr std::int64_t kLocal = std::int64_t{1} << 63;

std::string Contents(const fs::path& path) { return std::string(AsText(ReadFile(path, kAnySize).value())); }

class SaveFileTest : public DataTest {
 protected:
  void WriteWithOpenSsl(const std::string& document) {
    // The stream is a temporary that closes at the end of this statement, so openssl finds the
    // whole text on disk.
    std::ofstream(Plain()) << document;
    OpenSsl("-e", Plain(), SaveFile().SavePath());
  }

  std::string ReadWithOpenSsl() {
    OpenSsl("-d", SaveFile().SavePath(), Plain());
    return Contents(Plain());
  }

  std::vector<std::string> FilesInSaveFolder() { return ListFiles(dataFolder.Path() / "Data"); }

  // These are the tables' starting amounts. MaxExp is not a saved member: it comes from the table
  // row of the level.
  void ExpectNewPlayer() {
    const auto& player = Player();
    EXPECT_EQ(std::tie(player.IsFirstLogin, player.Level, player.Exp, player.MaxExp, player.Ap, player.Gold,
                       player.Ruby),
              std::tuple(true, 1, 0, 100, 5, 500, 20));
    EXPECT_TRUE(Songs().MusicInfoList.empty());
  }

 private:
  // Lies beside the "Data" folder and not in it, so it never shows up in FilesInSaveFolder().
  fs::path Plain() const { return dataFolder.Path() / "plain.json"; }

  static void OpenSsl(std::string_view direction, const fs::path& in, const fs::path& out) {
    // openssl takes the key as hexadecimal digits. Each byte has to give two of them, 10 as "0a",
    // or the digits after it would shift and the key would be another. The quotes keep a path with
    // blanks in one piece.
    const std::string command =
        fmt::format("openssl enc {} -aes-256-ecb -K {:02x} -in '{}' -out '{}'", direction,
                    fmt::join(AsBytes(Settings::Instance().Text("fileKey")), ""), in.string(), out.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
};

TEST_F(SaveFileTest, ANewPlayerHasTheTablesAmountsAndNoFile) {
  ExpectNewPlayer();
  EXPECT_THAT(FilesInSaveFolder(), ElementsAre());

  // The like writes a file; deleting must remove that file and also reset what is in memory, since
  // nothing is relaunched before the check.
  Lobby().UpdateMusicIsLike(kFirstSong, true);
  SaveFile().DeleteGameData();
  ExpectNewPlayer();
  EXPECT_THAT(FilesInSaveFolder(), ElementsAre());
}

TEST_F(SaveFileTest, OursDeciphersIntoTheFormatAndSurvivesAReload) {
  host.device.utcOffset = 9h;
  // The result brings enough experience to pass the 100 of level 1 with 20 left over. It also
  // lifts Ap from 5 to 6 and Gold from 500 to 510; the ruby song then takes 10 of the 20 Ruby.
  Ingame().InGameResult({.musicIndex = kSecondSong, .score = 3000, .getStar = 3, .getCrown = 1});
  Lobby().UnlockSpecialMusic(kRubySong);
  // The third play uses up the last one and sets the next time to a minute after noon. It is
  // stored in universal steps with kLocal on top, so the offset of 9 hours does not appear in the
  // number.
  for (int i = 0; i < 3; ++i) Lobby().HighlightAdPlay(kGoldSong);

  const std::string document = ReadWithOpenSsl();
  const std::string expected = R"({
    "_playerInfoData": {"IsFirstLogin": true, "Level": 2, "Exp": 20, "Ap": 6, "Gold": 510, "Ruby": 10},
    "_musicInfoData": {"_musicInfos": [
      {"MusicIndex": 2, "GetStar": 3, "GetCrown": 1, "MaxScore": 3000, "MaxSpeedUpStep": 0, "IsLike": false,
       "IsBonus": false, "RemainAdCount": 3}]},
    "_specialMusicInfoData": {"_specialMusicInfos": [
      {"MusicIndex": 5, "IsUnlock": true, "HighlightPlayCount": 0, "_nextHighlightPlayTime": 0},
      {"MusicIndex": 4, "IsUnlock": false, "HighlightPlayCount": 0, "_nextHighlightPlayTime": )" +
                               std::to_string(kLocal + kNoon + kHour / 60) + "}]}}";
  // ordered_json keeps members in the order they were written, so this compares their order as
  // well as their values, but not the blanks. The next check covers the line breaks and indents.
  EXPECT_EQ(nlohmann::ordered_json::parse(document).dump(), nlohmann::ordered_json::parse(expected).dump());
  EXPECT_THAT(document, testing::ContainsRegex("\n +\"Level\": 2,\n"));

  Relaunch();
  SaveFile().SaveGameData();
  // Loading and saving again must give the same text, character for character.
  EXPECT_EQ(ReadWithOpenSsl(), document);
}

TEST_F(SaveFileTest, OneWrittenByHandLoadsInAnyOrderWithMembersMissing) {
  // Song 2 comes twice. The records merge at the place of the first one with the better of each
  // result: 3 stars, 2 crowns, 70 points and step 4. IsLike, IsBonus and RemainAdCount end up as
  // in the later record, where the two missing flags count as false. The unknown member "later" is
  // passed over.
  WriteWithOpenSsl(R"({"_musicInfoData":{"_musicInfos":[
      {"RemainAdCount":2,"IsLike":true,"IsBonus":true,"MaxSpeedUpStep":4,"MaxScore":10,"GetStar":3,"MusicIndex":2},
      {"MusicIndex":1},
      {"MusicIndex":2,"GetStar":1,"GetCrown":2,"MaxScore":70,"MaxSpeedUpStep":1,"RemainAdCount":1}]},
    "later": [1, 2],   "_playerInfoData":{"Gold":77,"Level":3}})");
  Relaunch();
  const auto& player = Player();
  // Missing members load as false or 0, not as a new player's amounts: Ap is 0 here, not 5. MaxExp
  // 300 follows from level 3.
  EXPECT_EQ(std::tie(player.IsFirstLogin, player.Level, player.MaxExp, player.Ap, player.Gold),
            std::tuple(false, 3, 300, 0, 77));
  EXPECT_THAT(Songs().MusicInfoList, ElementsAre(GameData::MusicInfo{2, 3, 2, 70, 4, false, false, 1},
                                                 GameData::MusicInfo{1, 0, 0, 0, 0, false, false, 0}));
}

TEST_F(SaveFileTest, EveryKindOfPackedTimeIsRead) {
  // The local clock now reads 14:00 and the universal one 12:00. Without a flag, noon + 3 h is
  // taken as 15:00 local, so 1 h is left. With kUniversal alone the steps are also held against
  // the local clock: 17:00 - 14:00 = 3 h. With kLocal, alone or with the other flag, they count in
  // universal time: 13:00 - 12:00 = 1 h.
  host.device.utcOffset = 2h;
  // The documents leave out HighlightPlayCount, so it loads as 0. The 3 plays come back once the
  // time is reached, the very moment included, but not for an unlocked song, which stays at 0.
  const struct {
    std::int64_t packed;
    bool isUnlock;
    std::chrono::hours remaining;
    int plays;
  } kCases[] = {
      {0, false, 0h, 3},
      {0, true, 0h, 0},
      {kNoon + 3 * kHour, false, 1h, 0},
      {kUniversal + kNoon + 5 * kHour, false, 3h, 0},
      {kLocal + kNoon + kHour, false, 1h, 0},
      {kLocal + kUniversal + kNoon + kHour, false, 1h, 0},
      {kLocal + kNoon, false, 0h, 3},
      {kLocal + kNoon - kHour, false, 0h, 3},
  };
  for (const auto& [packed, isUnlock, remaining, plays] : kCases) {
    SCOPED_TRACE(packed);
    WriteWithOpenSsl(fmt::format(R"({{"_specialMusicInfoData": {{"_specialMusicInfos": [
        {{"_nextHighlightPlayTime": {}, "IsUnlock": {}, "MusicIndex": 4}}]}}}})",
                                 packed, isUnlock));
    SaveFile().LoadGameData();
    const auto* record = Specials().GetSpecialMusicInfo(kGoldSong);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->NextHighlightPlayRemaindTime(), remaining);
    EXPECT_EQ(record->HighlightPlayCount, plays);
  }
}

// A number is kept where the game can use it, and brought to the nearest end of that range where it cannot.
TEST_F(SaveFileTest, EveryNumberIsBroughtIntoWhatTheGameCanUse) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
  // The numbers here are all within range, so a case changes nothing but its own member. Exp is 0
  // because that fits every level, and the special song is unlocked so that its play count is not
  // refilled on loading.
  const nlohmann::json base = nlohmann::json::parse(R"({
    "_playerInfoData": {"IsFirstLogin": false, "Level": 2, "Exp": 0, "Ap": 5, "Gold": 500, "Ruby": 20},
    "_musicInfoData": {"_musicInfos": [
      {"MusicIndex": 1, "GetStar": 1, "GetCrown": 0, "MaxScore": 70, "MaxSpeedUpStep": 2, "IsLike": true,
       "IsBonus": true, "RemainAdCount": 3}]},
    "_specialMusicInfoData": {"_specialMusicInfos": [
      {"MusicIndex": 4, "IsUnlock": true, "HighlightPlayCount": 2, "_nextHighlightPlayTime": 0}]}})");
  constexpr const char* kPlayer = "/_playerInfoData/";
  constexpr const char* kSong = "/_musicInfoData/_musicInfos/0/";
  constexpr const char* kSpecial = "/_specialMusicInfoData/_specialMusicInfos/0/";
  // Level 2 needs 200, so Exp stops at 199 and a saved 200 does not raise the level; at the top
  // level 50 becomes 0. Song indexes and the packed time have no range of their own and come back
  // unchanged, even at the extremes.
  const struct {
    const char* record;
    const char* member;
    std::int64_t saved, loaded;
    int level = 2;  // needs 200 to leave; 4 is the top
  } kCases[] = {
      {kPlayer, "Level", kMin, 1},
      {kPlayer, "Level", 0, 1},
      {kPlayer, "Level", 4, 4},
      {kPlayer, "Level", 5, 4},
      {kPlayer, "Level", kMax, 4},
      {kPlayer, "Exp", kMin, 0},
      {kPlayer, "Exp", -1, 0},
      {kPlayer, "Exp", 199, 199},
      {kPlayer, "Exp", 200, 199},
      {kPlayer, "Exp", kMax, 199},
      {kPlayer, "Exp", 50, 0, 4},
      {kPlayer, "Ap", kMin, 0},
      {kPlayer, "Ap", kMax, kMax},
      {kPlayer, "Gold", kMin, 0},
      {kPlayer, "Gold", -1, 0},
      {kPlayer, "Gold", kMax, kMax},
      {kPlayer, "Ruby", kMin, 0},
      {kPlayer, "Ruby", kMax, kMax},
      {kSong, "MusicIndex", kMin, kMin},
      {kSong, "MusicIndex", 0, 0},
      {kSong, "MusicIndex", kMax, kMax},
      {kSong, "GetStar", kMin, 0},
      {kSong, "GetStar", 3, 3},
      {kSong, "GetStar", 4, 3},
      {kSong, "GetStar", kMax, 3},
      {kSong, "GetCrown", kMin, 0},
      {kSong, "GetCrown", 3, 3},
      {kSong, "GetCrown", kMax, 3},
      {kSong, "MaxScore", kMin, 0},
      {kSong, "MaxScore", kMax, kMax},
      {kSong, "MaxSpeedUpStep", kMin, 0},
      {kSong, "MaxSpeedUpStep", kMax, kMax},
      {kSong, "RemainAdCount", kMin, 0},
      {kSong, "RemainAdCount", 0, 0},
      {kSong, "RemainAdCount", kMax, kMax},
      {kSpecial, "MusicIndex", kMin, kMin},
      {kSpecial, "MusicIndex", kMax, kMax},
      {kSpecial, "HighlightPlayCount", kMin, 0},
      {kSpecial, "HighlightPlayCount", 0, 0},
      {kSpecial, "HighlightPlayCount", kMax, kMax},
      {kSpecial, "_nextHighlightPlayTime", kLongMin, kLongMin},
      {kSpecial, "_nextHighlightPlayTime", kLongMax, kLongMax},
  };
  for (const auto& [record, member, saved, loaded, level] : kCases) {
    SCOPED_TRACE(fmt::format("{}{} {}", record, member, saved));
    const nlohmann::json::json_pointer at(std::string(record) + member);
    nlohmann::json document = base, expected = base;
    // The level goes in first, so that a case about "Level" itself can overwrite it in the lines
    // below.
    document["_playerInfoData"]["Level"] = expected["_playerInfoData"]["Level"] = level;
    document[at] = saved;
    expected[at] = loaded;
    WriteWithOpenSsl(document.dump());
    Relaunch();
    SaveFile().SaveGameData();
    EXPECT_EQ(nlohmann::json::parse(ReadWithOpenSsl()), expected);
  }
}

TEST_F(SaveFileTest, DamagedOnesAreAllKeptAndThePlayerStartsAfresh) {
  const fs::path path = SaveFile().SavePath();
  // A text of 17 bytes, which is not a whole number of 16-byte blocks; an empty file; a document
  // that breaks off; and one with a word for a number. In the last, Level 3 comes before the bad
  // member and must not stick. The braces in ofstream{path} matter: with parentheses the statement
  // would declare a variable named path and leave the file alone.
  const std::function<void()> damages[] = {
      [&] { std::ofstream(path) << "not a cipher text"; },
      [&] { std::ofstream{path}; },
      [&] { WriteWithOpenSsl(R"({"_playerInfoData": {"Gold": 9)"); },
      [&] { WriteWithOpenSsl(R"({"_playerInfoData": {"Level": 3, "Gold": "much"}})"); },
  };
  for (const auto& damage : damages) {
    damage();
    // Without this, the lines of an earlier pass could satisfy the check of the log.
    consoleLines.clear();
    Relaunch();
    ExpectNewPlayer();
    EXPECT_TRUE(Logged("GameData.data.damaged"));
  }
  // The damaged file was moved aside, so this save makes a new GameData.data. The copies are
  // numbered from 2 on, and the first one keeps its content.
  Lobby().UpdateMusicIsLike(kFirstSong, true);
  EXPECT_THAT(FilesInSaveFolder(),
              ElementsAre("GameData.data", "GameData.data.damaged", "GameData.data.damaged.2",
                          "GameData.data.damaged.3", "GameData.data.damaged.4"));
  EXPECT_EQ(Contents(path.string() + ".damaged"), "not a cipher text");
}

TEST_F(SaveFileTest, OneLongerThanASaveCanBeIsDamagedAndKept) {
  const fs::path path = SaveFile().SavePath();
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over);
    // Blanks make the longest cipher text within the bound, or the shortest past it: one block more.
    const std::uintmax_t blocks = OffLineDataManager::kMostSaveBytes / 16 + over;
    std::string document = R"({"_playerInfoData": {"Level": 3, "Gold": 77}})";
    // The cipher pads a text of whole blocks with one full block more, so (blocks - 1) * 16
    // characters become blocks * 16 bytes. Blanks after the closing brace do not harm the
    // document.
    document.resize((blocks - 1) * 16, ' ');
    WriteWithOpenSsl(document);
    ASSERT_EQ(fs::file_size(path), blocks * 16);
    Relaunch();
    if (over) {
      ExpectNewPlayer();
    } else {
      EXPECT_EQ(Player().Gold, 77);
    }
    EXPECT_EQ(FileExists(path.string() + ".damaged"), over);
  }
}

TEST_F(SaveFileTest, AFailureAtAnyStepLeavesTheOldStateOrTheNew) {
  using enum FileStep;
  for (const FileStep failing : {MakeFolder, Create, Write, Sync, Rename, SyncFolder}) {
    SCOPED_TRACE(static_cast<int>(failing));
    // Puts each pass back at 500 gold; the continue then spends 100, and the save made here
    // without a failure holds 400.
    SaveFile().DeleteGameData();
    Ingame().InGameGoldContinue(0);
    Service<FileReplacer>().injectFailure = [failing](FileStep step, const fs::path&) {
      return step == failing;
    };
    consoleLines.clear();
    // The purchase counts in the running game even though its save fails, hence Done.
    EXPECT_EQ(Lobby().UnlockSpecialMusic(kGoldSong), PlayDataResult::Done);
    EXPECT_TRUE(Logged("not saved"));

    Relaunch();
    // When SyncFolder fails, the rename has already put the new file in place, so the purchase is
    // found: 400 - 300 = 100. A failure at an earlier step leaves the old file with 400. Gold and
    // the unlocked song must change together, and no temporary file may stay behind.
    const bool isNew = failing == SyncFolder;
    EXPECT_EQ(Player().Gold, isNew ? 100 : 400);
    EXPECT_EQ(Specials().IsUnlock(kGoldSong), isNew);
    EXPECT_THAT(FilesInSaveFolder(), ElementsAre("GameData.data"));
  }
}

TEST_F(SaveFileTest, ThePlayerHearsOfAFullDiskOnceAndTheNextSaveCatchesUp) {
  std::vector<std::string> messages;
  Seams::Instance().showMessage = [&](std::string text, Action) { messages.push_back(text); };
  bool diskIsFull = true;
  // Holds diskIsFull by reference, so setting the variable below is enough to fill or free the
  // disk.
  Service<FileReplacer>().injectFailure = [&](FileStep, const fs::path&) { return diskIsFull; };
  Lobby().UpdateMusicIsLike(1, true);
  Lobby().UpdateMusicIsLike(2, true);
  diskIsFull = false;
  // This save carries the two earlier likes as well, because it writes the whole state. It also
  // ends the run of failures, so the next one gets a message again.
  Lobby().UpdateMusicIsLike(3, true);
  EXPECT_THAT(messages, ElementsAre("SAVE_FAILED"));

  diskIsFull = true;
  Lobby().UpdateMusicIsLike(4, true);
  EXPECT_EQ(messages.size(), 2u) << "a new failure is news";
  Relaunch();
  // Songs 1 to 3 were saved; the like of song 4 was lost with the failed save.
  EXPECT_EQ(Songs().MusicInfoList.size(), 3u);
}

TEST_F(SaveFileTest, AFailedSaveIsMadeUpForOnPauseOnQuitAndOnALoad) {
  // A load belongs here because it would otherwise replace the unsaved state with the older file:
  // it has to save first.
  const std::function<void()> waysToLeave[] = {[&] { runtime->SetInBackground(true); },
                                               [&] { application::Quit(), Frames(); },
                                               [&] { SaveFile().LoadGameData(); }};
  for (const auto& leave : waysToLeave) {
    const int gold = Player().Gold;
    Service<FileReplacer>().injectFailure = [](FileStep, const fs::path&) { return true; };
    Ingame().InGameGoldContinue(0);
    // The disk works again before the game is left, so the 100 gold is missing after the relaunch
    // only if leaving saved it: 500 becomes 400, then 300, then 200.
    Service<FileReplacer>().injectFailure = nullptr;
    leave();
    Relaunch();
    EXPECT_EQ(Player().Gold, gold - 100);
  }
}

TEST_F(SaveFileTest, AFolderInTheWayOfTheSaveIsNamedAndNotTakenForIt) {
  std::vector<std::string> messages;
  Seams::Instance().showMessage = [&](std::string text, Action) { messages.push_back(text); };
  const fs::path path = SaveFile().SavePath(), temporary = path.string() + ".tmp";
  // Occupies the name under which the new save is first written. Opening it fails with a real
  // error from the system, and the folder must not be cleared away as if it were a leftover file.
  fs::create_directory(temporary);
  Lobby().UpdateMusicIsLike(kFirstSong, true);
  EXPECT_TRUE(Logged(
      fmt::format("The game was not saved to {}: {}: Is a directory", path.string(), temporary.string())));
  EXPECT_THAT(messages, ElementsAre("SAVE_FAILED_ERROR"));
  EXPECT_TRUE(fs::is_directory(temporary));
}

// A link to nothing stands for a save on a drive that is not there now: it is not a new player's place.
TEST_F(SaveFileTest, OneThatCannotBeReadStopsTheGameAndIsLeftAsItIs) {
  // Spends gold so that there is a save on disk whose loss would show.
  Ingame().InGameGoldContinue(0);
  const fs::path path = SaveFile().SavePath(), folder = path.parent_path(), away = dataFolder.Path() / "away",
                 unmounted = dataFolder.Path() / "unmounted";
  const std::string progress = Contents(path);
  const auto linkedToNothing = [&](const fs::path& link) {
    return fmt::format("{} is a link to {}, which is not there", link.string(), unmounted.string());
  };
  // Each case hides the save in its own way, and show undoes it for the next pass. Removing a link
  // leaves its target alone. A pipe without a writer would block a plain open for reading, so the
  // kind of file has to be checked without waiting on it. The folder that links to itself can
  // never be resolved.
  const struct {
    std::string reason;
    std::function<void()> hide, show;
  } kCases[] = {
      {linkedToNothing(path), [&] { fs::rename(path, away), fs::create_symlink(unmounted, path); },
       [&] { fs::remove(path), fs::rename(away, path); }},
      {linkedToNothing(folder), [&] { fs::rename(folder, away), fs::create_symlink(unmounted, folder); },
       [&] { fs::remove(folder), fs::rename(away, folder); }},
      {folder.string() + " is not a folder",
       [&] { fs::rename(folder, away), std::ofstream(folder).put('x'); },
       [&] { fs::remove(folder), fs::rename(away, folder); }},
      {"Not a regular file", [&] { fs::rename(path, away), mkfifo(path.c_str(), 0600); },
       [&] { fs::remove(path), fs::rename(away, path); }},
      {"Is a directory", [&] { fs::rename(path, away), fs::create_directory(path); },
       [&] { fs::remove(path), fs::rename(away, path); }},
      {"Too many levels of symbolic links",
       [&] { fs::rename(folder, away), fs::create_symlink(folder, folder); },
       [&] { fs::remove(folder), fs::rename(away, folder); }},
      // The superuser reads it all the same.
      {geteuid() == 0 ? "" : "Permission denied", [&] { fs::permissions(path, fs::perms::none); },
       [&] { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write); }},
  };
  for (const auto& [reason, hide, show] : kCases) {
    if (reason.empty()) continue;
    SCOPED_TRACE(reason);
    hide();
    Relaunch();
    EXPECT_EQ(runtime->StopReason(), fmt::format("Cannot read the save file {}: {}", path.string(), reason));
    // The game goes on until the frames run, so a change can still come in. It must not be saved
    // over the file that could not be read.
    Lobby().UpdateMusicIsLike(kFirstSong, true);
    Frames();
    EXPECT_TRUE(runtime->HasQuit());
    show();
    // With the save back in its place, it must be neither rewritten nor set aside as damaged, and
    // no other file may lie next to it.
    EXPECT_THAT(FilesInSaveFolder(), ElementsAre("GameData.data"));
    EXPECT_EQ(Contents(path), progress);
  }
}

}  // namespace
}  // namespace Melvo
