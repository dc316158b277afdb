/*
 * Checks what the log classes write, by reading files back, listing their names or catching a
 * stream's output.
 */
#include <sstream>

#include "app/log/common_log.h"
#include "app/log/log_system.h"
#include "app/log/ustring_stream_extensions.h"
#include "app/prelude.h"
#include "engine/assets/files.h"
#include "support/engine_test.h"

namespace Melvo {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

class FileLog : public testing_support::EngineTest {
 protected:
  std::string DefaultLog() {
    return std::string(AsText(ReadFile(dataFolder.Path() / "Log/Log.txt", kAnySize).value()));
  }
};

TEST_F(FileLog, LinesAreStampedInLocalTimeAndAppended) {
  host.device.wallTime = sys_days{2018y / 3 / 1} + 23h + 5min + 3s + 70ms;
  host.device.utcOffset = 10h;
  LogSystem::Instance().Log("hello {0}");
  Restart();
  // The text that throws leaves nothing in the file, as the comparison below shows.
  EXPECT_THROW(LogSystem::Instance().Log(std::string(64'000, 'x')), std::out_of_range);
  LogSystem::Instance().Log("{1} {0}", 1.5, true);
  LogSystem::Instance().End();
  // 23:05 on 1 March plus the offset of 10 hours is 9:05 on 2 March, written without leading
  // zeros. The first text keeps its {0}, having come without arguments.
  EXPECT_EQ(DefaultLog(), "[2/3/2018 9:5:3.70] hello {0}\n[2/3/2018 9:5:3.70] True 1.5\n");
}

TEST_F(FileLog, AFileThatCannotBeOpenedGivesWayToTheDefault) {
  // A plain file stands where the path needs a folder, so the log's own folder cannot be made.
  std::ofstream(dataFolder.Path() / "blocked") << "a file";
  LogSystem log("Game.txt", dataFolder.Path() / "blocked/folder");
  EXPECT_TRUE(Logged("[Error] CreateFile Fail / Message : "));
  log.Log(42);
  log.End();
  EXPECT_THAT(DefaultLog(), testing::EndsWith("] 42\n"));
}

TEST_F(FileLog, ASerialNameStaysInTheLogFolder) {
  CommonLog::SetSN("/../../x");
  CommonLog::SetSN("");
  CommonLog::Close();
  EXPECT_THAT(ListFiles(dataFolder.Path()),
              ElementsAre("Log/KVQ_log_(_.._.._x).txt", "Log/KVQ_log_System.txt"));
}

TEST_F(FileLog, NoChunkSplitsACharacter) {
  // Each 한 takes three bytes in UTF-8, so the first guitar starts between bytes 1014 and 1029, and
  // the counts try the four-byte characters at every alignment.
  for (int before = 338; before < 344; ++before) {
    std::string text;
    for (int i = 0; i < before; ++i) text += "한";
    for (int i = 0; i < 400; ++i) text += "🎸";
    std::ostringstream stream;
    UStringStreamExtensions::Write(stream, UString(2000).Append(text));
    EXPECT_EQ(stream.str(), text) << before;
  }
  std::ostringstream part;
  // The 1 and 3 act as a start and the index after the end; a count of 3 would give "bcd".
  UStringStreamExtensions::Write(part, UString(u"abcde", 9), 1, 3);
  EXPECT_EQ(part.str(), "bc");
}

}  // namespace
}  // namespace Melvo
