#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/bridge/zr_facade.h"

namespace testing_support {

// A platform library that notes its calls, and says only what the test makes it say.
class RecordingFacade : public Zumorix::ZRFacade {
 public:
  // Before the bridge is first used.
  static RecordingFacade& Install();

  Value Call(std::string_view method, const Arguments& arguments) override;

  // As `purchase("gem", true)`; a 64-bit number ends in L, and a handler's key reads KEY.
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }
  // Answers the last call that came with a key.
  void Answer(std::string_view method, std::string_view parameter);
  // Says what answers no single call.
  void Announce(std::string_view method, std::string_view parameter);

  // What the methods return, by name; for any other, false. With `broken` set they throw.
  std::map<std::string, Value, std::less<>> results;
  bool broken = false;
  std::string lastKey;

 private:
  std::string Describe(const Value& argument);

  std::vector<std::string> calls_;
};

}  // namespace testing_support
