#pragma once

#include "engine/ui/controls/reachable_controls.h"
#include "engine/ui/text.h"
#include "support/journey_test.h"

namespace testing_support {

// A game started with --developer, by a player who is past the first-play popup.
class DeveloperJourney : public JourneyTest {
 protected:
  DeveloperJourney() {
    options.developer = true;
    language = Melvo::LanguageType::English;
    PrepareSave([](Melvo::LocalGameData& save) { save._playerInfoData.IsFirstLogin = false; });
  }

  // Taps a control by its caption: immediate-mode controls and a dropdown's rows have no handler to name.
  void Tap(std::string_view caption) {
    driver->Until([&] {
      for (const auto& [control, point] : engine::ReachableControls()) {
        const auto* text = control->GetNode().GetInChildren<engine::Text>();
        if (!text || text->GetText() != caption) continue;
        host.Tap(point);
        return true;
      }
      return false;
    });
    driver->Wait(0.4);
  }

  // From the lobby, by that button of the developer panel.
  void OpenTool(std::string_view caption) {
    Steps("press UserPowerUI.BtnClick");
    Tap(caption);
  }

  bool Logged(std::string_view text) const {
    return std::ranges::any_of(consoleLines,
                               [&](const std::string& line) { return line.find(text) != line.npos; });
  }
};

}  // namespace testing_support
