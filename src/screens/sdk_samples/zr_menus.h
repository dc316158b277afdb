#pragma once

#include "screens/sdk_samples/sample_screen.h"

namespace Melvo {

// A heading over two columns of plain buttons.
class SampleMenu : public SampleScreen {
 public:
  struct UIProperty {
    int fontSize = 0;
    int btnWidth = 0;
    int btnHeight = 0;

    bool operator==(const UIProperty&) const = default;
  };

  // In screen pixels, to suit the screen's width.
  static UIProperty CalculateUIProperty();

 protected:
  // Begins the menu, and its first column.
  void Heading(std::string_view text);
  void SecondColumn();
  // Each takes the next place in the column, and is true when it is clicked; the second logs its name then.
  bool SilentButton(std::string_view text);
  bool Button(std::string_view text);
  void ButtonsThatOnlyLog(std::initializer_list<std::string_view> texts);

 private:
  Vec2 next_{0};
};

class ZRMenuScript : public SampleMenu {
 public:
  static constexpr std::string_view kScene = "ZRSampleScene";

  void Init();

 private:
  void OnGui() override;
};

class ZRAnotherMenuScript : public SampleMenu {
 public:
  static constexpr std::string_view kScene = "ZRSampleAnotherScene";

 private:
  void OnGui() override;
  // Finishes the purchase at once.
  void OnRetryPurchase(const std::string& msg) override;

  void GrantMissingPermissions();
  void InvertAdvertisePolicy();
};

void BuildSampleScene(Node& root);
void BuildSampleAnotherScene(Node& root);

}  // namespace Melvo
