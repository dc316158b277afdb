#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/host/headless_host.h"
#include "support/temp_folder.h"

namespace testing_support {

std::filesystem::path SourceDir();
// Holds bin/, and the packed resources/ and content/.
std::filesystem::path BuildDir();

// A runtime on the headless host, with a data folder of its own. A logged exception fails the test unless
// the test takes it.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // A new runtime on the same host and data folder, with `options` as they are now.
  void Restart();

  engine::Node& NewNode(std::string name = "Test") { return engine::Scenes().ActiveRoot().AddChild(name); }
  void Frames(int count = 1) { host.RunFrames(count); }
  void Run(double seconds) { host.RunSeconds(seconds); }
  // Runs frames until `done`; false if `seconds` of game time pass first.
  bool RunUntil(const std::function<bool()>& done, double seconds = 60);

  bool Logged(std::string_view text) const;
  std::vector<std::string> TakeExceptions() { return std::exchange(exceptions_, {}); }

  TempFolder dataFolder;
  engine::HeadlessHost host;
  engine::RuntimeOptions options;
  std::vector<std::string> consoleLines;
  std::optional<engine::Runtime> runtime;

 private:
  std::vector<std::string> exceptions_;
};

}  // namespace testing_support
