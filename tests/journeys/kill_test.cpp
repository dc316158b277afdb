// The game killed at any moment, downloading or saving, starts again with what it last wrote.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "app/constant_utility.h"
#include "content/enciphered_record.h"
#include "data/save/off_line_data_manager.h"
#include "engine/assets/files.h"
#include "support/content_server.h"
#include "support/engine_test.h"
#include "support/journey_test.h"
#include "support/process.h"

namespace Melvo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing_support;

// ZIRIZE_KILLS=200 for the long run.
int KillCount() {
  const char* count = std::getenv("ZIRIZE_KILLS");
  return count ? std::atoi(count) : 50;
}
constexpr int kLivesOnOneFolder = 8;
constexpr auto kLongestLife = 1200ms;
constexpr auto kPatience = 60s;
// One kill in this many waits, after its moment and for no longer than its patience, for the game to be
// writing its save; most of them must find that write under way.
constexpr int kAimedAtSaves = 3;
constexpr auto kAimPatience = 10s;
constexpr double kLeastShareInside = 0.75;

// Tells when a file of a folder is opened.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (watch_ < 0 || inotify_add_watch(watch_, folder.c_str(), IN_OPEN) < 0) {
      throw std::runtime_error("cannot watch " + folder.string());
    }
  }
  ~FolderWatch() { close(watch_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Whether the file of that name was opened since the last call, waiting up to `patience` for any file.
  bool Opened(std::string_view name, std::chrono::milliseconds patience) const {
    pollfd ready{.fd = watch_, .events = POLLIN};
    poll(&ready, 1, static_cast<int>(patience.count()));
    bool opened = false;
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(watch_, events, sizeof events)) > 0;) {
      for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
        const auto& event = *reinterpret_cast<const inotify_event*>(events + at);
        opened |= event.len > 0 && name == event.name;
        at += sizeof(inotify_event) + event.len;
      }
    }
    return opened;
  }

 private:
  int watch_;
};

// Each round of the script comes back to the lobby, and then toggles the like of one of the first two songs,
// moves the calibration one way or the other, and starts and leaves a run.
std::string LifeScript() {
  std::string script = "until scene Lobby\n";
  for (int round = 1; round <= 100; ++round) {
    const bool odd = round % 2 == 1;
    script += fmt::format(
        "press MusicListScrollItem.OnClickBookMark {}\n"
        "press LobbyScene.OnClickOption\npress OptionUI.OnClickBtn_SyncPopup\n"
        "press OptionUI.OnClickBtn_Sync{}Btn\n"
        "press OptionUI.OnClickClose_SyncPopup\npress OptionUI.OnClickClose\n"
        "press MusicListScrollItem.OnClickPlay 1\npress IngameMusicInfo.OnClickClearModeStart\nplay 3\n"
        "press IngameMenu.MenuOpen\npress IngameMenu.ClickHomeBtn\npress IngameMenu.ClickHomeOk\n"
        "until scene Lobby\n",
        odd ? 1 : 2, odd ? "Plus" : "Minus");
  }
  return script;
}

// What the test follows in the files: the likes of the first two songs and the calibration.
struct Followed {
  bool likes[2] = {false, false};
  int calibration = ConstantUtility::DEFAULT_CALIBRATION;

  // After `rounds` rounds of the script, and `calibrations` of them have moved the calibration.
  Followed After(int rounds, int calibrations) const {
    Followed next = *this;
    for (int round = 1; round <= rounds; ++round) next.likes[(round - 1) % 2] ^= true;
    for (int round = 1; round <= calibrations; ++round) {
      next.calibration =
          std::clamp(next.calibration + (round % 2 == 1 ? 1 : -1), ConstantUtility::DEFAULT_CALIBRATION_MIN,
                     ConstantUtility::DEFAULT_CALIBRATION_MAX);
    }
    return next;
  }
  bool operator==(const Followed&) const = default;
};

class Killing : public JourneyTest {
 protected:
  Killing() {
    // The cipher of the save needs the settings of a runtime; this one never runs a frame.
    game.emplace(host, options);
    std::ofstream(scripts.Path() / "life.txt") << LifeScript();
  }

  fs::path Save() const { return data / "Data/GameData.data"; }

  // A new folder, with no content, and a returning player's save, so that no offer of a first song covers the
  // lobby.
  void StartAfresh() {
    fs::remove_all(data);
    LocalGameData save;
    save._playerInfoData = {.Level = 1, .Ap = 5, .Gold = 500, .Ruby = 20};
    ASSERT_FALSE(WriteEncipheredRecord(Save(), save));
    saved = save;
    followed = {};
  }

  // The save and the preferences as they are on the disk, checked against what came before.
  void ReadFiles(Followed& now) {
    const std::optional<LocalGameData> save =
        ReadEncipheredRecord<LocalGameData>(Save(), OffLineDataManager::kMostSaveBytes);
    ASSERT_TRUE(save) << "the save is missing or damaged";
    for (const auto& song : save->_musicInfoData._musicInfos) {
      if (song.MusicIndex == 1 || song.MusicIndex == 2) now.likes[song.MusicIndex - 1] = song.IsLike;
    }
    // Songs gain records as the lobby shows them, and keep them.
    const auto withoutLikes = [](LocalGameData game) {
      std::map<int, std::string> songs;
      for (auto& song : std::exchange(game._musicInfoData._musicInfos, {})) {
        song.IsLike = false;
        songs[song.MusicIndex] = engine::ToJson(song);
      }
      return std::pair(engine::ToJson(game), songs);
    };
    const auto [rest, songs] = withoutLikes(*save);
    const auto [restBefore, songsBefore] = withoutLikes(saved);
    EXPECT_EQ(rest, restBefore);
    for (const auto& [song, record] : songsBefore) EXPECT_EQ(songs.at(song), record) << "song " << song;
    saved = *save;

    const auto preferences = engine::ReadFile(data / "preferences.json", engine::kAnySize);
    if (!preferences) return;
    const auto document = nlohmann::json::parse(AsText(*preferences), nullptr, false);
    ASSERT_FALSE(document.is_discarded()) << AsText(*preferences);
    now.calibration = document.value("Calibration", ConstantUtility::DEFAULT_CALIBRATION);
  }

  // How often this life's game has logged the event.
  int Count(std::string_view event) const {
    const auto journal = engine::ReadFile(data / "analytics.jsonl", engine::kAnySize);
    const std::string_view text = journal ? AsText(*journal) : "";
    int count = 0;
    for (std::size_t at = 0; (at = text.find(event, at)) != text.npos; ++at) ++count;
    return count;
  }
  int Arrivals() const { return Count(R"("name":"Lobby")"); }

  // One start of the game, ended by a kill after `life` unless it has not reached the lobby yet, in which
  // case `mustArrive` keeps it alive until it does; and then, when it is `aimed`, at the first moment that
  // it is found writing its save. Returns whether it came to the lobby.
  bool Live(std::chrono::milliseconds life, bool mustArrive, bool aimed) {
    fs::remove(data / "analytics.jsonl");
    const fs::path writing = Save().string() + ".tmp";
    const FolderWatch watch(data / "Data");
    Process game(scripts, fmt::format("zirize-drive --data-dir '{}' --content-url {} life.txt", data.string(),
                                      server.Url()));
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::duration> dueAt;
    bool inside = false;
    while (!game.HasEnded()) {
      const bool opened = watch.Opened(writing.filename().string(), 1ms);
      const auto age = std::chrono::steady_clock::now() - start;
      if (age > kPatience) break;
      if (!dueAt && age >= life && (!mustArrive || Arrivals() > 0)) dueAt = age;
      if (!dueAt) continue;
      if (!aimed || age - *dueAt > kAimPatience) {
        game.Freeze();
        inside = game.HasOpen(writing);
        break;
      }
      if (!opened) continue;
      // Between the temporary file's opening and its rename the save is being written.
      game.Freeze();
      if ((inside = game.HasOpen(writing))) break;
      game.Thaw();
    }
    killsAimed += aimed;
    aimedInside += aimed && inside;
    killsInSaves += inside;
    const bool ended = game.HasEnded();
    const Process::End end = game.Kill();
    EXPECT_FALSE(ended) << "the game ended by itself: " << end.output;
    EXPECT_TRUE(WIFSIGNALED(end.status)) << end.output;

    // Between lobbies the script makes one like, then one calibration: the kill came before or after either.
    const int rounds = Arrivals();
    killsInDownloads += Count("Bundle_DownLoad_Start") > Count("Bundle_DownLoad_End");
    EXPECT_THAT(ListFiles(data / "Data"), testing::IsSubsetOf({"GameData.data", "GameData.data.tmp"}))
        << "a save was set aside";
    Followed now = followed;
    ReadFiles(now);
    const int done = std::max(rounds - 1, 0);
    const std::vector<Followed> possible{followed.After(done, done), followed.After(rounds, done),
                                         followed.After(rounds, rounds)};
    EXPECT_THAT(possible, testing::Contains(now)) << "after " << rounds << " lobbies";
    followed = now;
    return rounds > 0;
  }

  TempFolder scripts, folder;
  fs::path data = folder.Path() / "data";
  ContentServer server{BuildDir() / "content"};
  LocalGameData saved;
  Followed followed;
  int killsInDownloads = 0;
  int killsAimed = 0;
  int aimedInside = 0;
  int killsInSaves = 0;
};

TEST_F(Killing, AKilledGameStartsAgainWithTheStateBeforeOrAfterItsLastCommand) {
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> moment(0, static_cast<int>(kLongestLife.count()));
  int arrived = 0;
  bool mustArrive = false;
  for (int kill = 0; kill < KillCount() && !HasFailure(); ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill + 1));
    if (kill % kLivesOnOneFolder == 0) StartAfresh();
    // The first life on a folder downloads the content for a few hundred milliseconds.
    const int life = kill % kLivesOnOneFolder == 0 ? moment(random) / 2 : moment(random);
    const bool reached = Live(std::chrono::milliseconds(life), mustArrive, kill % kAimedAtSaves == 1);
    arrived += reached;
    // A game killed before the lobby is followed by one that must come to it.
    mustArrive = !reached;
  }
  std::ofstream(scripts.Path() / "lobby.txt") << "until scene Lobby\n";
  const Process::End last =
      Process(scripts, fmt::format("zirize-drive --data-dir '{}' --content-url {} lobby.txt", data.string(),
                                   server.Url()))
          .Wait();
  EXPECT_EQ(last.status, 0) << last.output;
  std::cout << fmt::format(
      "{} kills: {} before the lobby, {} in downloads, {} inside a save's write; {} aimed at one, and {} of "
      "those inside it\n",
      KillCount(), KillCount() - arrived, killsInDownloads, killsInSaves, killsAimed, aimedInside);
  RecordProperty("KillsBeforeTheLobby", KillCount() - arrived);
  RecordProperty("KillsInDownloads", killsInDownloads);
  RecordProperty("KillsAimedAtSaves", killsAimed);
  RecordProperty("KillsInSaves", killsInSaves);
  EXPECT_GE(aimedInside, kLeastShareInside * killsAimed) << "too few kills landed inside a save's write";
}

}  // namespace
}  // namespace Melvo
