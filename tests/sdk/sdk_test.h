#pragma once

#include "sdk/bridge/zr_plug_controller.h"
#include "support/engine_test.h"
#include "support/recording_facade.h"

namespace Zumorix {

// The bridge over a recording facade that has been started.
class SdkTest : public testing_support::EngineTest {
 protected:
  using Text = const std::string&;

  SdkTest() { facade.TakeCalls(); }

  // A listener that notes `label` and whatever it is given.
  auto Hear(std::string label) {
    return [this, label](const auto&... values) {
      heard_.push_back((label + ... + fmt::format(" {}", values)));
    };
  }
  ZREventHandler Handler() { return {Hear("success"), Hear("fail")}; }
  std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }

  testing_support::RecordingFacade& facade = StartQuietly();
  ZRPlugController& bridge = ZRPlugController::Instance();

 private:
  // The bridge warns of every message that answers no call, and these tests send thousands.
  testing_support::RecordingFacade& StartQuietly() {
    options.echoLevel = console::Level::Exception;
    Restart();
    return testing_support::RecordingFacade::Install();
  }

  std::vector<std::string> heard_;
};

}  // namespace Zumorix
