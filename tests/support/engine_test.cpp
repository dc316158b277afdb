/*
 * Runs an engine on a headless host and gathers its console lines for the test. Lines at the
 * Exception level are also kept apart, and the destructor fails the test if any are left.
 */
#include "support/engine_test.h"

namespace testing_support {

using engine::console::Level;

std::filesystem::path SourceDir() { return ZIRIZE_SOURCE_DIR; }
std::filesystem::path BuildDir() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

EngineTest::EngineTest() : options{.dataDir = dataFolder.Path(), .resourceDir = BuildDir() / "resources"} {
  Restart();
}

EngineTest::~EngineTest() {
  // Ends the runtime before the check, so that exceptions logged on the way out count too.
  runtime.reset();
  EXPECT_THAT(exceptions_, ::testing::IsEmpty());
}

void EngineTest::Restart() {
  runtime.emplace(host, options);
  runtime->consoleLine.Add([this](Level level, std::string_view line) {
    consoleLines.emplace_back(line);
    if (level == Level::Exception) exceptions_.emplace_back(line);
  });
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
  // Asks `done` before the time, so a condition met in the last frame still counts.
  for (const double end = host.SteadyTime() + seconds; !done(); Frames()) {
    if (host.SteadyTime() >= end) return false;
  }
  return true;
}

bool EngineTest::Logged(std::string_view text) const {
  return std::ranges::any_of(consoleLines,
                             [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace testing_support
