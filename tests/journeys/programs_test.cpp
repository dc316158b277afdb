// The built programs, as a user meets them.
#include <sys/wait.h>

#include <fstream>

#include "drive/script.h"
#include "engine/assets/files.h"
#include "engine/input/input.h"
#include "support/engine_test.h"
#include "support/journey_test.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace {

using namespace testing;
using namespace testing_support;
namespace fs = std::filesystem;

class Programs : public Test {
 protected:
  void Write(std::string_view name, std::string_view text) { std::ofstream(folder.Path() / name) << text; }

  void ExpectOneLineFailure(std::string_view command, const std::string& words) {
    SCOPED_TRACE(command);
    const Process::End end = Process(folder, command).Wait();
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0);
    EXPECT_THAT(end.output, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(end.output, '\n'), 1) << end.output;
  }

  TempFolder folder;
};

TEST_F(Programs, TheyFailWithOneClearLine) {
  Write("bad.json", R"({"fileKey": "short"})");
  Write("file", "");
  Write("slip.txt", "wait 1\njump\n");
  Write("in_vain.txt", "until scene Logo\npress Nobody.Home\n");
  Write("lobby.txt", "until scene Lobby\n");
  // A disk that is full for the first bundle written.
  create_directories(folder.Path() / "full/Bundle");
  create_symlink("/dev/full", folder.Path() / "full/Bundle/csvdata.tmp");
  const std::pair<const char*, const char*> cases[] = {
      {"zirize", "display"},
      {"zirize --settings bad.json", "bad.json: the setting \"fileKey\""},
      {"zirize --settings none.json", "none.json"},
      {"zirize --data-dir file/data", "Cannot write to the data folder"},
      {"zirize --content-url ftp://host/", "--content-url"},
      {"zirize --size 720", "--size"},
      {"zirize --louder", "--louder"},
      {"zirize-drive", "SCRIPT"},
      {"zirize-drive none.txt", "Cannot read the script none.txt"},
      {"zirize-drive slip.txt", "slip.txt:2: jump"},
      {"zirize-drive in_vain.txt",
       "in_vain.txt:2: press Nobody.Home: gave up after 60 s; scene Lobby, showing ["},
      {"zirize-drive --content-url file:///nonexistent/ lobby.txt",
       "scene Title, showing [OK | The game data could not be loaded. Check your connection and restart. "
       "(Couldn't open file /nonexistent/Linux/PreferenceData.csv)"},
      {"zirize-drive --data-dir full lobby.txt",
       "scene Title, showing [OK | There is not enough free space. Please make room and restart. | 0%"},
  };
  for (const auto& [command, words] : cases) ExpectOneLineFailure(command, words);

  const Process::End help = Process(folder, "zirize --help").Wait();
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, HasSubstr("--data-dir"));
}

TEST_F(Programs, AFolderThatCannotBeWrittenIsNamed) {
  // The superuser writes anywhere, so the game is then started as the user with no rights.
  const bool root = geteuid() == 0;
  if (root && !engine::FileExists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is missing";
  const std::string wrapper = root ? "setpriv --reuid=nobody --regid=nogroup --clear-groups" : "";
  permissions(folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  Write("lobby.txt", "until scene Lobby\n");
  create_directories(folder.Path() / "locked/Data");
  permissions(folder.Path() / "locked", fs::perms::owner_write, fs::perm_options::remove);

  for (const char* command : {"zirize-drive --data-dir locked lobby.txt", "zirize --data-dir locked"}) {
    SCOPED_TRACE(command);
    const Process::End end = Process(folder, command, {}, wrapper).Wait();
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) != 0);
    EXPECT_EQ(end.output,
              fmt::format("{}: Cannot write to the data folder locked: Permission denied\n",
                          std::string_view(command).substr(0, std::string_view(command).find(' '))));
  }
}

TEST_F(Programs, ASaveOnAFullDiskIsToldAndTheGameGoesOn) {
  create_directories(folder.Path() / "data/Data");
  create_symlink("/dev/full", folder.Path() / "data/Data/GameData.data.tmp");
  Write("like.txt",
        "until scene Lobby\npress MusicListScrollItem.OnClickBookMark 1\n"
        "until text Your progress could not be saved\npress MessageBox.ClickConfirmBtn\n"
        "press StartMusicPop.OnClickPlay\nuntil scene Ingame\n");
  const Process::End end = Process(folder, "zirize-drive --data-dir data like.txt").Wait();
  EXPECT_EQ(end.status, 0) << end.output;
  EXPECT_EQ(end.output,
            "error: The game was not saved to data/Data/GameData.data: No space left on device\n");
}

TEST_F(Programs, AScriptTakesPicturesAndRecords) {
  Write("look.txt", "until scene Title\nrecord title.wav\nwait 1\nshot title.png\n");
  const Process::End end = Process(folder, "zirize-drive --size 360x640 look.txt").Wait();
  EXPECT_EQ(end.status, 0) << end.output;
  EXPECT_GT(file_size(folder.Path() / "title.png"), 20'000u);
  EXPECT_GT(file_size(folder.Path() / "title.wav"), 48'000u * 4);
}

TEST_F(Programs, TheGameReachesTheLobbyInAWindowAndKeepsASecondOneOut) {
  const VirtualDisplay display;
  Process game(folder, "zirize --size 180x320", display.Name());
  EXPECT_TRUE(Eventually([&] {
    const auto journal = engine::ReadFile(folder.Path() / "zirize/analytics.jsonl");
    return journal && engine::AsText(*journal).find("\"Lobby\"") != std::string_view::npos;
  }));
  ExpectOneLineFailure("zirize", "already running");
  const Process::End end = game.Stop();
  EXPECT_EQ(end.status, 0) << end.output;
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

}  // namespace
