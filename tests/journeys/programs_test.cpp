// The built programs, as a user meets them.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/script.h"
#include "engine/assets/files.h"
#include "engine/input/input.h"
#include "engine/net/url.h"
#include "support/content_server.h"
#include "support/desktop_window.h"
#include "support/engine_test.h"
#include "support/journey_test.h"
#include "support/midi_bytes.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace {

using namespace testing;
using namespace testing_support;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Programs : public Test {
 protected:
  void Write(std::string_view name, std::string_view text) { std::ofstream(folder.Path() / name) << text; }

  static std::vector<std::string> Lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }

  enum class Disk { Full, ReadOnly };

  // Why a case that needs one of the wrappers below cannot run here.
  static constexpr const char* kNoOwnDisk = "this system lets no user mount a disk of their own";
  static constexpr const char* kNoSetpriv = "setpriv is missing, and the superuser writes anywhere";

  // A wrapper that runs a program with a disk of its own, that kind, at `at` of the folder: none where the
  // system lets no user have one.
  std::optional<std::string> OnOwnDisk(Disk disk, std::string_view at) const {
    static const bool possible =
        std::system(
            fmt::format("unshare -rm sh -c 'mount -t tmpfs tmpfs \"{}\"' 2>/dev/null", folder.Path().string())
                .c_str()) == 0;
    if (!possible) return std::nullopt;
    const char* mount = disk == Disk::Full
                            ? R"(mount -t tmpfs -o size=4k tmpfs "$0" && head -c 4096 /dev/zero >"$0/filler")"
                            : R"(mount -t tmpfs -o ro tmpfs "$0")";
    return fmt::format(R"(unshare -rm sh -c '{} && exec "$@"' {})", mount, at);
  }

  // A wrapper that runs a program as the user with no rights, as the superuser writes anywhere; none where
  // that cannot be done.
  std::optional<std::string> AsNobody() {
    if (geteuid() != 0) return "";
    if (!engine::FileExists("/usr/bin/setpriv")) return std::nullopt;
    permissions(folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    return "setpriv --reuid=nobody --regid=nogroup --clear-groups";
  }

  void ExpectOneLineFailure(std::string_view command, const std::string& words,
                            std::string_view wrapper = {}) {
    SCOPED_TRACE(command);
    const Process::End end = Process(folder, command, {}, wrapper).Wait();
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0);
    EXPECT_THAT(end.output, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(end.output, '\n'), 1) << end.output;
  }

  static bool WaitFor(std::chrono::steady_clock::duration time, const std::function<bool()>& done) {
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
      if (done()) return true;
      std::this_thread::sleep_for(5ms);
    }
    return done();
  }

  static constexpr const char* kBoxTitle = "Zirize could not start";
  enum class Closing { Button, Enter, Escape };

  static bool IsAmber(Picture::Colour c) {
    return c.r > 210 && c.g > 135 && c.g < 185 && c.b > 55 && c.b < 110;
  }

  // The middle of what shows amber, in fractions of the picture; none where nothing does.
  static std::optional<std::pair<double, double>> AmberMiddle(const Picture& picture) {
    double x = 0, y = 0;
    int count = 0;
    for (int row = 0; row < picture.height; ++row) {
      for (int column = 0; column < picture.width; ++column) {
        if (!IsAmber(picture.At(column, row))) continue;
        x += column;
        y += row;
        ++count;
      }
    }
    if (count == 0) return std::nullopt;
    return std::pair(x / count / picture.width, y / count / picture.height);
  }

  // The command lines of the programs that the process has started, each as its words.
  static std::vector<std::vector<std::string>> ChildrenOf(int parent) {
    std::vector<std::vector<std::string>> children;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
      // After the name in brackets come the state and the parent.
      std::string stat;
      std::getline(std::ifstream(entry.path() / "stat"), stat);
      std::istringstream after(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
      std::string state;
      int ppid = 0;
      if (!(after >> state >> ppid) || ppid != parent) continue;
      std::ifstream line(entry.path() / "cmdline");
      std::vector<std::string>& words = children.emplace_back();
      for (std::string word; std::getline(line, word, '\0');) words.push_back(word);
    }
    return children;
  }

  static bool IsShowing(const VirtualDisplay& display, std::string_view title) {
    const std::string search = fmt::format(
        "DISPLAY={} xdotool search --onlyvisible --name '^{}$' >/dev/null 2>&1", display.Name(), title);
    return std::system(search.c_str()) == 0;
  }

  // Runs the window's program on the display where it cannot start: it says why on the error stream, and in
  // a box with one button, until that is pressed or the box is closed by a key.
  void ExpectToldInABox(const VirtualDisplay& display, std::string_view command, const std::string& line,
                        std::string_view wrapper = {}, Closing closing = Closing::Button) {
    SCOPED_TRACE(command);
    Process game(folder, command, display.Name(), wrapper);
    {
      const DesktopWindow box(display.Name(), kBoxTitle);
      // It may show before it is drawn.
      Picture picture;
      std::optional<std::pair<double, double>> button;
      EXPECT_TRUE(Eventually([&] {
        picture = box.Look();
        return (button = AmberMiddle(picture)).has_value();
      }));
      ASSERT_TRUE(button);
      // A program of its own, which shares nothing of what the game's libraries hold.
      EXPECT_THAT(ChildrenOf(game.Id()), ElementsAre(ElementsAre(EndsWith("zirize"), "--message-box")));
      // Wrapped to the screen, which is 1000 wide.
      EXPECT_LE(picture.width, 1000);
      EXPECT_GT(picture.width, picture.height);
      EXPECT_FALSE(game.HasEnded());
      switch (closing) {
        case Closing::Button: box.Click(button->first, button->second); break;
        case Closing::Enter: box.Type("Return"); break;
        case Closing::Escape: box.Type("Escape"); break;
      }
    }
    const Process::End end = game.Wait(60s);
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0) << end.output;
    // The window's program may also say that it found no sound card, and the sanitizers have their say.
    EXPECT_THAT(Lines(end.output), Contains("zirize: " + line).Times(1)) << end.output;
  }

  TempFolder folder;
};

TEST_F(Programs, TheyFailWithOneClearLine) {
  Write("bad.json", R"({"fileKey": "short"})");
  Write("file", "");
  Write("slip.txt", "wait 1\njump\n");
  Write("in_vain.txt", "until scene Logo\npress Nobody.Home\n");
  Write("lobby.txt", "until scene Lobby\n");
  Write("ok.txt", "until text could not be read\npress MessageBox.ClickConfirmBtn\n");
  create_directories(folder.Path() / "locked out/lock");
  const std::pair<const char*, const char*> cases[] = {
      {"zirize", "display"},
      {"zirize --settings bad.json", "bad.json: the setting \"fileKey\""},
      {"zirize --settings none.json", "none.json"},
      {"zirize --data-dir file/data", "Cannot write to the data folder"},
      // Given by the shell's printf, as a terminal would act on it.
      {R"-(zirize --data-dir "$(printf 'file/\033[2J')")-",
       R"(zirize: Cannot write to the data folder file/\x1B[2J: Not a directory)"},
      {"zirize --data-dir 'locked out'",
       "Cannot open the data folder's lock file locked out/lock: Is a directory"},
      {"zirize --content-url ftp://host/", "--content-url"},
      {"zirize --size 720", "--size"},
      {"zirize --louder", "--louder"},
      {"zirize-drive", "SCRIPT"},
      {"zirize-drive none.txt", "Cannot read the script none.txt"},
      {"zirize-drive slip.txt", "slip.txt:2: jump"},
      {"zirize-drive in_vain.txt",
       "in_vain.txt:2: press Nobody.Home: gave up after 60 s; scene Lobby, showing ["},
      {"zirize-drive --content-url file:///nonexistent/ lobby.txt",
       "scene Title, showing [OK | The game data could not be read. Check the content folder and restart. "
       "(/nonexistent/Linux/PreferenceData.csv: No such file or directory)"},
      // Its box closed, a start that could not go on says so all the same.
      {"zirize-drive --content-url file:///nonexistent/ ok.txt",
       "zirize-drive: The game data could not be read. Check the content folder and restart. "
       "(/nonexistent/Linux/PreferenceData.csv: No such file or directory)"},
  };
  for (const auto& [command, words] : cases) ExpectOneLineFailure(command, words);

  const Process::End help = Process(folder, "zirize --help").Wait();
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, AllOf(HasSubstr("--data-dir"), HasSubstr("$XDG_DATA_HOME"),
                                 HasSubstr("a folder that holds Linux/"),
                                 HasSubstr("default: the build's own content folder")));
}

TEST_F(Programs, ADiskFullForTheFirstBundleIsNamed) {
  const auto full = OnOwnDisk(Disk::Full, "full/Bundle");
  if (!full) GTEST_SKIP() << kNoOwnDisk;
  Write("lobby.txt", "until scene Lobby\n");
  create_directories(folder.Path() / "full/Bundle");
  ExpectOneLineFailure(
      "zirize-drive --data-dir full lobby.txt",
      "scene Title, showing [OK | There is not enough free space. Please make room and restart. | 0%", *full);
}

TEST_F(Programs, AStartThatCannotGoOnInAWindowIsToldInABoxToo) {
  Write("bad.json", R"({"fileKey": "short"})");
  Write("file", "");
  const VirtualDisplay display;
  ExpectToldInABox(display, "zirize --settings bad.json",
                   "bad.json: the setting \"fileKey\" must be 32 letters and digits");
  ExpectToldInABox(display, "zirize --data-dir file/data",
                   "Cannot write to the data folder file/data: Not a directory", {}, Closing::Enter);

  Process first(folder, "zirize --data-dir taken --size 180x320", display.Name());
  // The folder is taken before the window opens.
  const DesktopWindow window(display.Name(), "Zirize");
  ExpectToldInABox(display, "zirize --data-dir taken --size 180x320",
                   "The game is already running on the data folder taken", {}, Closing::Escape);
  const Process::End end = first.Stop();
  EXPECT_EQ(end.status, 0) << end.output;
}

// The box ends with its game, however that ends; and where the display never answers, the game gives up on
// it and ends all the same.
TEST_F(Programs, TheBoxOfAStartThatCannotGoOnGoesWithItsGame) {
  Write("bad.json", R"({"fileKey": "short"})");
  const std::string line = "zirize: bad.json: the setting \"fileKey\" must be 32 letters and digits";
  const VirtualDisplay display;
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    Process game(folder, "zirize --settings bad.json", display.Name());
    { const DesktopWindow box(display.Name(), kBoxTitle); }
    const Process::End end = game.Signal(signal, 20s);
    if (signal == SIGTERM) {
      // Told to quit, it ends as it would have with the box closed.
      EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0) << end.status << end.output;
      EXPECT_THAT(Lines(end.output), Contains(line));
    }
    EXPECT_TRUE(WaitFor(5s, [&] { return !IsShowing(display, kBoxTitle); }));
  }

  display.Freeze();
  const auto started = std::chrono::steady_clock::now();
  const Process::End end = Process(folder, "zirize --settings bad.json", display.Name()).Wait(30s);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);
  EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0) << end.status << end.output;
  EXPECT_THAT(Lines(end.output), Contains(line));
}

// Whatever the display does, a signal to quit ends the game within seconds; where it can, by the game's own
// quit, which keeps what the player set.
TEST_F(Programs, ASignalToQuitEndsTheGameWhateverTheDisplayDoes) {
  enum class Freezing { BeforeTheWindow, InTheLobby };
  const struct {
    const char* name;
    int signal;
    Freezing freezing;
    bool thawsAfter;  // the signal, so that the game can go through its quit
  } kCases[] = {
      {"a quit before the display answers", SIGTERM, Freezing::BeforeTheWindow, false},
      {"a quit in the lobby as the display freezes", SIGTERM, Freezing::InTheLobby, false},
      {"an interrupt in the lobby as the display freezes", SIGINT, Freezing::InTheLobby, false},
      {"a hang-up at the start", SIGHUP, Freezing::BeforeTheWindow, true},
  };
  int number = 0;
  for (const auto& [name, signal, freezing, thawsAfter] : kCases) {
    SCOPED_TRACE(name);
    const VirtualDisplay display;
    const std::string data = fmt::format("data{}", ++number);
    if (freezing == Freezing::BeforeTheWindow) display.Freeze();
    Process game(folder, fmt::format("zirize --data-dir {} --size 180x320", data), display.Name());
    if (freezing == Freezing::InTheLobby) {
      // Gone before the freeze, as it would wait for the frozen server to let it go.
      { const DesktopWindow window(display.Name(), "Zirize"); }
      EXPECT_TRUE(Eventually([&] {
        const auto journal = engine::ReadFile(folder.Path() / data / "analytics.jsonl", engine::kAnySize);
        return journal && engine::AsText(*journal).find("\"Lobby\"") != std::string_view::npos;
      }));
      display.Freeze();
    } else {
      // Past the shell, in the game's own start.
      EXPECT_TRUE(WaitFor(10s, [&] {
        std::error_code error;
        return fs::read_symlink(fmt::format("/proc/{}/exe", game.Id()), error).filename() == "zirize";
      }));
      std::this_thread::sleep_for(500ms);
    }
    const auto asked = std::chrono::steady_clock::now();
    kill(game.Id(), signal);
    if (thawsAfter) display.Thaw();
    const Process::End end = game.Wait(30s);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s) << end.output;
    if (thawsAfter) {
      EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status << end.output;
    }
  }
}

// A display that was frozen before the game started takes the connection and never answers: the start gives
// up on it within seconds, and names it.
TEST_F(Programs, ADisplayThatNeverAnswersEndsTheStartWithALineThatNamesIt) {
  const VirtualDisplay display;
  display.Freeze();
  const auto started = std::chrono::steady_clock::now();
  const Process::End end = Process(folder, "zirize --data-dir data --size 180x320", display.Name()).Wait(20s);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0) << end.status << end.output;
  EXPECT_THAT(Lines(end.output),
              Contains(fmt::format("zirize: The display {} does not answer", display.Name())))
      << end.output;
}

TEST_F(Programs, AFolderThatCannotBeWrittenIsNamed) {
  const auto wrapper = AsNobody();
  if (!wrapper) GTEST_SKIP() << kNoSetpriv;
  Write("lobby.txt", "until scene Lobby\n");
  create_directories(folder.Path() / "locked/Data");
  permissions(folder.Path() / "locked", fs::perms::owner_write, fs::perm_options::remove);

  for (const char* command : {"zirize-drive --data-dir locked lobby.txt", "zirize --data-dir locked"}) {
    SCOPED_TRACE(command);
    const Process::End end = Process(folder, command, {}, *wrapper).Wait();
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0);
    EXPECT_EQ(end.output,
              fmt::format("{}: Cannot write to the data folder locked: Permission denied\n",
                          std::string_view(command).substr(0, std::string_view(command).find(' '))));
  }
}

// Nobody reads the error stream any more: what is written there is lost, and the game goes on.
TEST_F(Programs, AnErrorStreamThatNobodyReadsLeavesTheGameGoingOn) {
  Write("lobby.txt", "until scene Lobby\n");
  // Warned of at the start, and logged as an error at the end.
  create_directories(folder.Path() / "data/preferences.json");
  // The error stream becomes a pipe whose reading end is already closed.
  const char* unread =
      R"(sh -c 'mkfifo gone && exec 3<>gone 4>gone 3<&- && rm gone && exec "$@" 2>&4 4>&-' unread)";
  const Process::End end = Process(folder, "zirize-drive --data-dir data lobby.txt", {}, unread).Wait();
  EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status << end.output;
}

// Each kind of failed save is a case of its own, which says so when this system cannot make it.
struct FailedSave {
  const char* data;
  const char* told;
  const char* logged;

  friend void PrintTo(const FailedSave& save, std::ostream* out) { *out << save.data; }
};

class FailedSaves : public Programs, public WithParamInterface<FailedSave> {
 protected:
  std::optional<std::string> Wrapper() {
    const std::string_view data = GetParam().data;
    if (data == "locked") return AsNobody();
    return OnOwnDisk(data == "full" ? Disk::Full : Disk::ReadOnly, fmt::format("{}/Data", data));
  }
};

TEST_P(FailedSaves, AreToldByTheirCauseAndTheGameGoesOn) {
  const auto& [data, told, logged] = GetParam();
  const std::optional<std::string> wrapper = Wrapper();
  if (!wrapper) GTEST_SKIP() << (std::string_view(data) == "locked" ? kNoSetpriv : kNoOwnDisk);
  create_directories(folder.Path() / data / "Data");
  if (std::string_view(data) == "locked") {
    permissions(folder.Path() / data, fs::perms::all);
    permissions(folder.Path() / data / "Data", fs::perms::owner_write, fs::perm_options::remove);
  }
  Write("like.txt", fmt::format("until scene Lobby\npress MusicListScrollItem.OnClickBookMark 1\n"
                                "until text Your progress could not be saved.\nuntil text {}\n"
                                "press MessageBox.ClickConfirmBtn\npress StartMusicPop.OnClickPlay\n"
                                "until scene Ingame\n",
                                told));
  const Process::End end =
      Process(folder, fmt::format("zirize-drive --data-dir {} like.txt", data), {}, *wrapper).Wait();
  EXPECT_EQ(end.status, 0) << end.output;
  // Each save fails again, and says so in the log; the player is told once.
  EXPECT_THAT(Lines(end.output), AllOf(Not(IsEmpty()), Each(fmt::format("error: The game was not saved to "
                                                                        "{}/Data/GameData.data: {}",
                                                                        data, logged))));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FailedSaves,
    Values(FailedSave{"full", "Please check your free space.", "No space left on device"},
           FailedSave{"locked", "The game may not write to its data folder.", "Permission denied"},
           FailedSave{"read-only", "(Read-only file system)", "Read-only file system"}),
    [](const TestParamInfo<FailedSave>& info) {
      std::string name = info.param.data;
      std::erase(name, '-');
      return name;
    });

TEST_F(Programs, ASaveThatCannotBeReadIsNamedAndLeftAsItIs) {
  const auto nobody = AsNobody();
  if (!nobody) GTEST_SKIP() << kNoSetpriv;
  create_directories(folder.Path() / "kept/Data");
  for (const char* inside : {"kept", "kept/Data"}) permissions(folder.Path() / inside, fs::perms::all);
  const fs::path save = folder.Path() / "kept/Data/GameData.data";
  Write("kept/Data/GameData.data", "progress");
  permissions(save, fs::perms::none);
  Write("lobby.txt", "until scene Lobby\n");

  const std::string line = "Cannot read the save file kept/Data/GameData.data: Permission denied";
  const auto expectKept = [&] {
    EXPECT_THAT(engine::ListFiles(folder.Path() / "kept/Data"), ElementsAre("GameData.data"));
    EXPECT_EQ(engine::ReadFile(save, engine::kAnySize), engine::ToBytes("progress"));
  };

  const Process::End end = Process(folder, "zirize-drive --data-dir kept lobby.txt", {}, *nobody).Wait(60s);
  EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0);
  EXPECT_EQ(end.output, "zirize-drive: " + line + "\n");
  expectKept();

  const VirtualDisplay display;
  ExpectToldInABox(display, "zirize --data-dir kept --size 180x320", line, *nobody);
  expectKept();
}

TEST_F(Programs, APipeInTheDataFolderNeverHoldsTheGame) {
  Write("lobby.txt", "until scene Lobby\n");
  const struct {
    const char* file;
    bool stops;
  } kCases[] = {{"Data/GameData.data", true},
                {"preferences.json", false},
                {"bundleInfo.data", false},
                {"bundlefileInfo.data", false},
                {"analytics.jsonl", false}};
  int number = 0;
  for (const auto& [file, stops] : kCases) {
    SCOPED_TRACE(file);
    const std::string data = fmt::format("data{}", ++number);
    const fs::path pipe = folder.Path() / data / file;
    create_directories(pipe.parent_path());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const Process::End end =
        Process(folder, fmt::format("zirize-drive --data-dir {} lobby.txt", data)).Wait(60s);
    if (stops) {
      EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0);
      EXPECT_EQ(end.output, fmt::format("zirize-drive: Cannot read the save file {}/{}: Not a regular file\n",
                                        data, file));
      EXPECT_TRUE(is_fifo(pipe));
    } else {
      EXPECT_EQ(end.status, 0) << end.output;
    }
  }
}

TEST_F(Programs, NothingIsWrittenThroughALinkInTheDataFolder) {
  Write("outside.txt", "mine");
  create_directories(folder.Path() / "data/Data");
  create_directories(folder.Path() / "data/Bundle");
  create_symlink(folder.Path() / "made.txt", folder.Path() / "data/Data/GameData.data.tmp");
  for (const char* link : {"data/Bundle/csvdata.tmp", "data/analytics.jsonl"}) {
    create_symlink(folder.Path() / "outside.txt", folder.Path() / link);
  }
  Write("like.txt", "until scene Lobby\npress MusicListScrollItem.OnClickBookMark 1\nwait 1\n");
  const Process::End end = Process(folder, "zirize-drive --data-dir data like.txt").Wait();
  EXPECT_EQ(end.status, 0) << end.output;
  EXPECT_EQ(engine::ReadFile(folder.Path() / "outside.txt", engine::kAnySize), engine::ToBytes("mine"));
  EXPECT_FALSE(exists(folder.Path() / "made.txt"));
  EXPECT_TRUE(is_regular_file(symlink_status(folder.Path() / "data/Data/GameData.data")));
  EXPECT_TRUE(is_regular_file(symlink_status(folder.Path() / "data/Bundle/csvdata")));
}

TEST_F(Programs, AServerThatAnswersWithoutEndIsLeftAfterTheSizeOfTheBundle) {
  fs::copy(BuildDir() / "content", folder.Path() / "served", fs::copy_options::recursive);
  ContentServer server(folder.Path() / "served");
  server.SetFault("Linux/sound", ContentServer::Fault::Endless);
  Write("lobby.txt", "until scene Lobby\n");
  const std::string size = std::to_string(file_size(folder.Path() / "served/Linux/sound"));
  ExpectOneLineFailure(
      fmt::format("zirize-drive --content-url {} lobby.txt", server.Url()),
      "could not be loaded. Check your connection and restart. (Answer over " + size + " bytes sound)");
  EXPECT_LT(server.TakeSentBytes(), ContentServer::kMostFloodBytes / 4);
}

TEST_F(Programs, AScriptTakesPicturesAndRecords) {
  Write("look.txt", "until scene Title\nrecord title.wav\nwait 1\nshot title.png\n");
  const Process::End end = Process(folder, "zirize-drive --size 360x640 look.txt").Wait();
  EXPECT_EQ(end.status, 0) << end.output;
  EXPECT_GT(file_size(folder.Path() / "title.png"), 20'000u);
  EXPECT_GT(file_size(folder.Path() / "title.wav"), 48'000u * 4);
}

TEST_F(Programs, TheChartCommandReadsATrackWhoseChunkStatesMoreThanTheFileHolds) {
  engine::Bytes midi = MidiFile({NoteTrack(24, 100, 0, 240), NoteTrack(17, 1, 240, 480)});
  const auto lastTrack = std::ranges::find_end(midi, std::string_view("MTrk")).begin();
  std::ranges::fill(lastTrack + 4, lastTrack + 8, 0xFF);
  Write("in.mid", engine::AsText(midi));

  const Process::End end = Process(folder, "zirize-content chart in.mid out.json").Wait();
  EXPECT_EQ(end.status, 0) << end.output;
  const auto chart = nlohmann::json::parse(std::ifstream(folder.Path() / "out.json"), nullptr, false);
  EXPECT_EQ(chart.value("ZirizeNoteList", nlohmann::json::array()).size(), 2u) << chart;
}

TEST_F(Programs, TheGameReachesTheLobbyInAWindowAndKeepsASecondOneOut) {
  const VirtualDisplay display;
  Process game(folder, "zirize --size 180x320", display.Name());
  EXPECT_TRUE(Eventually([&] {
    const auto journal = engine::ReadFile(folder.Path() / "zirize/analytics.jsonl", engine::kAnySize);
    return journal && engine::AsText(*journal).find("\"Lobby\"") != std::string_view::npos;
  }));
  ExpectOneLineFailure("zirize", "already running");
  const Process::End end = game.Stop();
  EXPECT_EQ(end.status, 0) << end.output;
}

// The terminal that started the game closes: the game quits as it would for the window's close, and keeps
// what was changed in a popup that is still open.
TEST_F(Programs, AHangUpQuitsTheGameInAWindowAndKeepsTheOptionsOfAnOpenPopup) {
  // Once past the welcome, the lobby opens with nothing over it.
  Write("first_song.txt",
        "until scene Lobby\npress StartMusicPop.OnClickPlay\npress IngameMusicInfo.OnClickClearModeStart\n"
        "play 1\npress IngameMenu.MenuOpen\npress IngameMenu.ClickHomeBtn\npress IngameMenu.ClickHomeOk\n"
        "until scene Lobby\n");
  const Process::End prepared = Process(folder, "zirize-drive --data-dir data first_song.txt").Wait();
  ASSERT_EQ(prepared.status, 0) << prepared.output;
  const fs::path journal = folder.Path() / "data/analytics.jsonl";
  const std::size_t journalBefore = file_size(journal);
  // As stored; full while none is.
  const auto musicVolume = [&] {
    const auto stored =
        engine::ReadFile(folder.Path() / "data/preferences.json", engine::kAnySize).value_or(engine::Bytes());
    const auto document = nlohmann::json::parse(engine::AsText(stored), nullptr, false);
    return document.is_object() ? document.value("BgmVolume", 1.0) : 1.0;
  };
  ASSERT_EQ(musicVolume(), 1);

  const VirtualDisplay display;
  Process game(folder, "zirize --data-dir data --size 180x320", display.Name());
  const DesktopWindow window(display.Name(), "Zirize");
  ASSERT_TRUE(Eventually([&] {
    const engine::Bytes events = engine::ReadFile(journal, engine::kAnySize).value_or(engine::Bytes());
    return engine::AsText(events).find("\"Lobby\"", journalBefore) != std::string_view::npos;
  }));
  // The options' gear at the top right, and then the music's switch, teal while it is on.
  const auto musicIsOn = [&] {
    const Picture::Colour c = window.Look().At(0.708, 0.407);
    return c.r < 90 && c.g > 130 && c.g < 180 && c.b > 120 && c.b < 175;
  };
  const auto clickUntil = [&](std::pair<double, double> at, const std::function<bool()>& done) {
    return Eventually([&] {
      if (done()) return true;
      window.Click(at.first, at.second);
      return WaitFor(2s, done);
    });
  };
  ASSERT_TRUE(clickUntil({0.91, 0.041}, musicIsOn));
  ASSERT_TRUE(clickUntil({0.778, 0.407}, [&] { return !musicIsOn(); }));
  EXPECT_EQ(musicVolume(), 1) << "stored already, so the hang-up shows nothing";

  const Process::End end = game.HangUp();
  EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.status << end.output;
  EXPECT_EQ(musicVolume(), 0);
}

// A new player in a real window: the welcome, the tutorial's first tiles, and a miss. Only the picture on the
// screen guides the clicks and keys, and only the game's journal tells what they did.
class NewPlayer : public Programs {
 protected:
  using Colour = Picture::Colour;
  using Clock = std::chrono::steady_clock;

  static bool IsAmber(Colour c) { return c.r > 210 && c.g > 135 && c.g < 185 && c.b > 55 && c.b < 110; }
  static bool IsIvory(Colour c) { return c.r > 225 && c.g > 210 && c.b > 180 && c.r - c.b < 60; }

  // Where each lane's lowest tile ends below, as a fraction of the height; below zero for none.
  static std::array<double, 4> LowestTiles(const Picture& picture) {
    std::array<double, 4> bottoms;
    const int tallEnough = picture.height / 12;
    for (int lane = 0; lane < 4; ++lane) {
      const int left = picture.width * (4 * lane + 1) / 16, right = picture.width * (4 * lane + 3) / 16;
      bottoms[lane] = -1;
      for (int y = picture.height - 1, run = 0; y >= 0 && bottoms[lane] < 0; --y) {
        run = IsIvory(picture.At(left, y)) && IsIvory(picture.At(right, y)) ? run + 1 : 0;
        if (run == tallEnough) bottoms[lane] = static_cast<double>(y + run) / picture.height;
      }
    }
    return bottoms;
  }

  // Clicks there once the button shows amber at both spots, and again while nothing comes of it.
  void ClickButton(std::pair<double, double> at, std::array<std::pair<double, double>, 2> amberAt,
                   std::string_view thenEvent) {
    SCOPED_TRACE(thenEvent);
    bool answered = false;
    EXPECT_TRUE(Eventually([&] {
      if (answered) return true;
      const Picture picture = window->Look();
      if (!IsAmber(picture.At(amberAt[0].first, amberAt[0].second)) ||
          !IsAmber(picture.At(amberAt[1].first, amberAt[1].second)))
        return false;
      window->Click(at.first, at.second);
      answered = WaitFor(2s, [&] { return Event(thenEvent).has_value(); });
      return answered;
    }));
  }

  // The last event of that name in the journal.
  std::optional<nlohmann::json> Event(std::string_view name) const {
    std::optional<nlohmann::json> found;
    std::ifstream journal(folder.Path() / "zirize/analytics.jsonl");
    for (std::string line; std::getline(journal, line);) {
      const auto event = nlohmann::json::parse(line, nullptr, false);
      if (!event.is_discarded() && event.value("event", "") == name) found = event;
    }
    return found;
  }

  const VirtualDisplay display;
  Process game{folder, "zirize --size 180x320", display.Name()};
  std::optional<DesktopWindow> window;
};

TEST_F(NewPlayer, HitsTheTutorialsFirstTilesWithRealKeys) {
  window.emplace(display.Name(), "Zirize");
  ASSERT_TRUE(Eventually([&] {
    const auto screen = Event("screen");
    return screen && (*screen)["parameters"]["name"] == "Lobby";
  }));
  ClickButton({0.69, 0.8}, {{{0.28, 0.8}, {0.69, 0.8}}}, "FirstPlay_Start");
  ClickButton({0.6, 0.7125}, {{{0.3, 0.7125}, {0.9, 0.7125}}}, "GameModeSelect");

  // The keys do nothing during the ready count, which ends when the tiles begin to fall.
  const auto lowest = [&] { return std::ranges::max(LowestTiles(window->Look())); };
  ASSERT_TRUE(Eventually([&] {
    const double before = lowest();
    std::this_thread::sleep_for(100ms);
    return before > 0 && lowest() > before;
  }));

  // A key touches its lane at the lowest row still to be hit, so the key of the lowest tile on the screen
  // hits it, and the tile turns to light. What passes over the field may hide a tile for a moment, so a
  // tile counts as gone once two pictures in a row have lost it.
  constexpr int kHits = 5;
  int hits = 0;
  for (const auto end = Clock::now() + 30s; hits < kHits && Clock::now() < end;) {
    const auto tiles = LowestTiles(window->Look());
    const auto lane = std::ranges::max_element(tiles) - tiles.begin();
    if (tiles[lane] < 0) continue;
    window->Type(std::string(1, "dfjk"[lane]));
    const auto isGone = [&] { return LowestTiles(window->Look())[lane] < tiles[lane] - 0.1; };
    hits += WaitFor(1s, [&] {
      if (!isGone()) return false;
      std::this_thread::sleep_for(50ms);
      return isGone();
    });
  }
  ASSERT_EQ(hits, kHits);

  // The next tile falls by, and the offer to go on waits until it is closed.
  ClickButton({0.897, 0.277}, {{{0.2, 0.655}, {0.85, 0.655}}}, "PlayMusic_End");
  const auto end = Event("PlayMusic_End").value_or(nlohmann::json::object());
  EXPECT_EQ(end["parameters"]["MusicIndex"], "1");
  EXPECT_EQ(end["parameters"]["Score"], std::to_string(kHits));
  EXPECT_FALSE(game.HasEnded());
  const Process::End quit = game.Stop();
  EXPECT_EQ(quit.status, 0) << quit.output;
}

TEST(Script, ASlipIsRefusedWithItsLine) {
  for (const char* line : {"wait", "wait soon", "wait -1", "until", "until dawn", "until text", "press A.B 0",
                           "touch down 0 1", "touch sideways 0 1 2", "back again", "play 0", "shot"}) {
    EXPECT_THAT([&] { drive::Script(fmt::format("# comment\n\n  {}\n", line), "x.txt"); },
                ThrowsMessage<drive::Failure>(StartsWith(fmt::format("x.txt:3: {}: ", line))));
  }
}

using Driving = JourneyTest;

TEST_F(Driving, TouchesAreInDesignPixelsFromTheTopLeft) {
  host.device.screenSize = {1080, 2340};
  Launch();
  Steps("touch down 3 100 200");
  const auto touches = engine::Service<engine::Input>().Touches();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_NEAR(touches[0].position.x, 150, 0.01);
  EXPECT_NEAR(touches[0].position.y, 2040, 0.01);
}

TEST_F(Driving, TimeStandsStillInTheBackgroundAndALoggedExceptionFailsTheRun) {
  Launch();
  Steps("background\nwait 10\nforeground\nwait 0.5");
  EXPECT_EQ(engine::Scenes().ActiveName(), "Logo");
  engine::Runtime::Current().On(engine::Phase::Input).Add([] {
    throw std::runtime_error("a snapped string");
  });
  EXPECT_THAT([&] { Steps("wait 1"); },
              ThrowsMessage<drive::Failure>(AllOf(HasSubstr("a snapped string"), HasSubstr("scene Logo"),
                                                  HasSubstr("Put on your headphones"))));
}

// Starts that the content, the journal or the address could once break.
class Starts : public Programs {
 protected:
  static constexpr const char* kToTheLobby = "until scene Lobby\n";

  // A wrapper that runs a program with a disk of its own at `at`, holding a copy of the folder `of` and
  // nothing more: none where the system lets no user have one.
  std::optional<std::string> OnAFullDiskWith(std::string_view of, std::string_view at) const {
    if (!OnOwnDisk(Disk::Full, at)) return std::nullopt;
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path() / of)) {
      if (entry.is_regular_file()) bytes += entry.file_size();
    }
    // Room for the copy, with its blocks and folders, and then none at all.
    const std::uintmax_t kilobytes = bytes / 1024 + 1024;
    return fmt::format(R"(unshare -rm sh -c 'mount -t tmpfs -o size={}k tmpfs "$0" && cp -a "$1"/. "$0" && )"
                       R"({{ cat /dev/zero >"$0/filler" 2>/dev/null; true; }} && shift && exec "$@"' {} {})",
                       kilobytes, at, of);
  }

  static bool IsCream(Picture::Colour c) { return c.r > 235 && c.g > 225 && c.b > 205; }
};

TEST_F(Starts, TheLobbyOpensOnAFullDiskWithEverythingDownloaded) {
  Write("lobby.txt", kToTheLobby);
  const Process::End first = Process(folder, "zirize-drive --data-dir data lobby.txt").Wait();
  ASSERT_EQ(first.status, 0) << first.output;

  if (const auto full = OnAFullDiskWith("data", "full")) {
    create_directories(folder.Path() / "full");
    const Process::End end = Process(folder, "zirize-drive --data-dir full lobby.txt", {}, *full).Wait();
    EXPECT_EQ(end.status, 0) << end.output;
  }

  // What keeps the size list from being stored is named, and is not taken for the connection.
  const fs::path sizeList = folder.Path() / "data/bundlefileInfo.data";
  remove(sizeList);
  create_directory(sizeList);
  ExpectOneLineFailure(
      "zirize-drive --data-dir data lobby.txt",
      "scene Title, showing [OK | The game data could not be stored. Check the data folder and "
      "restart. (Write Fail (Is a directory) : bundlefileInfo.data)");
  if (!OnOwnDisk(Disk::Full, "full")) GTEST_SKIP() << "no user may mount a disk of its own here";
}

TEST_F(Starts, APipeInTheContentFolderEndsTheStartAndTheQuitIsPrompt) {
  fs::copy(BuildDir() / "content", folder.Path() / "served", fs::copy_options::recursive);
  const fs::path pipe = folder.Path() / "served/Linux/PreferenceData.csv";
  remove(pipe);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string url = engine::FileUrl(folder.Path() / "served");
  Write("lobby.txt", kToTheLobby);
  ExpectOneLineFailure(fmt::format("zirize-drive --content-url {} lobby.txt", url),
                       fmt::format("scene Title, showing [OK | The game data could not be read. Check the "
                                   "content folder and restart. ({}: Not a regular file)",
                                   pipe.string()));

  // In a window the game's own box says it, and a launcher or a terminal learns it however the game ends,
  // with no second box.
  const VirtualDisplay display;
  for (const bool byTheKey : {true, false}) {
    SCOPED_TRACE(byTheKey ? "closed by Escape" : "told to quit");
    Process game(folder, fmt::format("zirize --size 180x320 --content-url {}", url), display.Name());
    const DesktopWindow window(display.Name(), "Zirize");
    // The message's card, across the middle of the screen.
    EXPECT_TRUE(Eventually([&] {
      const Picture picture = window.Look();
      return IsCream(picture.At(0.1, 0.38)) && IsCream(picture.At(0.9, 0.6));
    }));
    const auto asked = std::chrono::steady_clock::now();
    if (byTheKey) {
      window.Type("Escape");
    } else {
      kill(game.Id(), SIGTERM);
    }
    EXPECT_TRUE(WaitFor(5s, [&] { return game.HasEnded() || IsShowing(display, kBoxTitle); }));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);
    EXPECT_FALSE(IsShowing(display, kBoxTitle));
    const Process::End end = game.Stop();
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0) << end.status << end.output;
    EXPECT_THAT(Lines(end.output),
                Contains(fmt::format("zirize: The game data could not be read. Check the content folder and "
                                     "restart. ({}: Not a regular file)",
                                     pipe.string()))
                    .Times(1))
        << end.output;
  }
  EXPECT_TRUE(is_fifo(pipe));
}

TEST_F(Starts, NoDataFileFarLargerThanTheMemoryIsReadWhole) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a limit of the address space";
#endif
  Write("lobby.txt", kToTheLobby);
  const Process::End first = Process(folder, "zirize-drive --data-dir first lobby.txt").Wait();
  ASSERT_EQ(first.status, 0) << first.output;
  const auto start = [&] {
    return Process(folder, "zirize-drive --data-dir data lobby.txt", {},
                   R"(sh -c 'ulimit -v 3000000 && exec "$@"' limited)")
        .Wait();
  };
  // None for a file that is missing, so that every case runs whatever one finds.
  const auto sizeOf = [&](const fs::path& name) -> std::optional<std::uintmax_t> {
    std::error_code missing;
    const std::uintmax_t size = file_size(folder.Path() / name, missing);
    return missing ? std::nullopt : std::optional(size);
  };
  const auto small = [&](const char* name) {
    const auto size = sizeOf(fs::path("data") / name);
    return size && *size < (1 << 20);
  };

  const struct {
    const char* name;
    std::function<void(const Process::End&)> expect;
  } kFiles[] = {
      {"analytics.jsonl",
       [&](const Process::End& end) {
         EXPECT_EQ(end.status, 0) << end.output;
         // Only a journal that was cut is worth reading here.
         ASSERT_TRUE(small("analytics.jsonl"));
         const auto text = engine::ReadFile(folder.Path() / "data/analytics.jsonl", engine::kAnySize);
         ASSERT_TRUE(text);
         EXPECT_THAT(std::string(engine::AsText(*text)),
                     AllOf(StartsWith("{\"event\":\"kept\"}\n"), HasSubstr("\"Lobby\"")));
       }},
      {"preferences.json",
       [&](const Process::End& end) {
         EXPECT_EQ(end.status, 0) << end.output;
         EXPECT_THAT(end.output, HasSubstr("data/preferences.json is not read, and the options start afresh: "
                                           "File too large"));
       }},
      {"zumorix.json",
       [&](const Process::End& end) {
         EXPECT_EQ(end.status, 0) << end.output;
         EXPECT_TRUE(small("zumorix.json"));
       }},
      {"Data/GameData.data",
       [&](const Process::End& end) {
         EXPECT_EQ(end.status, 0) << end.output;
         EXPECT_THAT(sizeOf("data/Data/GameData.data.damaged"), Optional(Gt(std::uintmax_t{8} << 30)));
       }},
      {"bundleInfo.data",
       [&](const Process::End& end) {
         EXPECT_EQ(end.status, 0) << end.output;
         EXPECT_TRUE(small("bundleInfo.data"));
       }},
      {"bundlefileInfo.data",
       [&](const Process::End& end) {
         EXPECT_EQ(end.status, 0) << end.output;
         EXPECT_TRUE(small("bundlefileInfo.data"));
       }},
      // A cached bundle that no download could have made is damaged, and fetched again.
      {"Bundle/sound",
       [&](const Process::End& end) {
         EXPECT_EQ(end.status, 0) << end.output;
         EXPECT_EQ(file_size(folder.Path() / "data/Bundle/sound"),
                   file_size(folder.Path() / "first/Bundle/sound"));
       }},
  };
  for (const auto& [name, expect] : kFiles) {
    SCOPED_TRACE(name);
    remove_all(folder.Path() / "data");
    fs::copy(folder.Path() / "first", folder.Path() / "data", fs::copy_options::recursive);
    const fs::path file = folder.Path() / "data" / name;
    create_directories(file.parent_path());
    std::ofstream(file).close();
    // Sparse: eight gigabytes that take no room on the disk, then one whole line.
    resize_file(file, std::uintmax_t{8} << 30);
    std::ofstream(file, std::ios::app) << "\n{\"event\":\"kept\"}\n";
    expect(start());
  }
}

TEST_F(Starts, AContentAddressTakesItsSchemeInAnyCaseAndIsRefusedWhereItCouldNeverWork) {
  for (const char* address : {"http://", "HTTPS://:8080/Linux"}) {
    ExpectOneLineFailure(fmt::format("zirize --content-url {}", address),
                         fmt::format("zirize: --content-url {} names no server", address));
  }
  for (const char* address : {"http://host:0/", "https://[::1]:65536/", "http://host:8o/", "http://host:-1/",
                              "http://host:80:90/", "http://[::1]x:80/"}) {
    ExpectOneLineFailure(fmt::format("zirize --content-url '{}'", address),
                         fmt::format("zirize: --content-url {} names no port from 1 to 65535", address));
  }
  // As the fetch would read them, after the folder's files are named.
  const std::pair<const char*, const char*> unusable[] = {
      {"http://ho^st/", "names no server"},
      {"http://[::1/", "names no server"},
      {"http:///Linux/", "names no server"},
      {"http://host/content/?v=2", "goes on after its folder, with a ? or a #"},
      {"http://host/content/#top", "goes on after its folder, with a ? or a #"},
      {"http://host/%00/", "cannot be fetched: URL decode error"},
      {"file://host/srv/", "cannot be fetched: Bad file:// URL"},
  };
  for (const auto& [address, words] : unusable) {
    ExpectOneLineFailure(fmt::format("zirize --content-url '{}'", address),
                         fmt::format("zirize: --content-url {} {}", address, words));
  }
  // Given by the shell's printf, as a terminal could not show them: none is shown back.
  for (const char* address : {"file:///my content/", "http://host/\\tLinux", "http://host/\\033[2J",
                              "http://host/\\302\\2332J", "http://host/\\177"}) {
    SCOPED_TRACE(address);
    const Process::End end =
        Process(folder, fmt::format("zirize --content-url \"$(printf '{}')\"", address)).Wait();
    EXPECT_NE(end.status, 0);
    EXPECT_EQ(end.output,
              "zirize: --content-url must hold no blank or control character; write a blank as %20\n");
  }
  // A file address may leave out the server, which is this machine.
  Write("lobby.txt", kToTheLobby);
  const std::string content = engine::FileUrl(BuildDir() / "content");
  for (const std::string& address : {"FILE" + content.substr(4), "file:" + content.substr(7)}) {
    SCOPED_TRACE(address);
    const Process::End end =
        Process(folder, fmt::format("zirize-drive --content-url {} lobby.txt", address)).Wait();
    EXPECT_EQ(end.status, 0) << end.output;
  }
}

}  // namespace
