#pragma once

#include <string_view>
#include "screens/common/motion_kit.h"

// The pieces that the result screen and its popups share.
namespace Melvo::kit {

// Above the result screen.
inline constexpr int kRewardPopupOrder = kPopupOrder + 500;

// The one figure that a screen is about.
inline constexpr TextStyle kFigure{2 * kHeadline.size};

inline constexpr Vec2 kWideButtonSize{400, 104};

// A group that springs up whenever it is shown, and is hidden at first.
Node& Surprise(Node& parent, std::string name, Vec2 at, Vec2 size = {0, 0});

// A wall with an audience before it, which stops touches and fades in. Answers the node to fill.
Node& Stage(Node& root);

// Makes `root` the canvas of a darkened hall, and answers the node to fill.
Node& DressRewardDialog(Node& root, DialogPopUp& dialog);

// A headline on a ribbon.
void Ribbon(Node& parent, std::string key, Vec2 at = {0, 0});

struct RewardCardParts {
  Ref<Node> group;
  Ref<Image> icon;
  Ref<Text> amount;
};
// A row that keeps its shown cards together in the middle, and one such card.
Node& RewardRow(Node& parent, Vec2 at);
RewardCardParts RewardCard(Node& row, std::string_view icon);

}  // namespace Melvo::kit
