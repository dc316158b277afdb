#pragma once

#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tween.h"
#include "fx/appear_disappear_move_object.h"
#include "screens/common/kit.h"

// The pieces of the kit that move.
namespace Melvo::kit {

// The built-in skeleton "skeletons/NAME", on a node without a size.
SkeletonGraphic& Figure(Node& parent, std::string_view name, Vec2 at = {0, 0},
                        std::string_view loopingAnimation = {}, Vec2 anchor = kCenter);

// The frames "NAME_1" to "NAME_count".
std::vector<SpritePtr> NumberedSprites(std::string_view name, int count);

// Makes the node wait at `offset` from its place, until the answered slide is told to appear.
AppearDisappearMoveObject& SlidesIn(Node& node, Vec2 offset, float seconds);

// Makes the node swell and shrink for as long as it is shown; `seconds` is for one way.
void Pulse(Node& node, float smallest, float largest, float seconds);

// One state of an on/off switch, hidden at first, `inset` from its parent's right edge. Its knob slides over
// whenever it is shown.
Node& SwitchFace(Node& parent, bool on, float inset);

// Springs its node up to full size whenever it is shown, even while the game is paused.
class PopIn : public Component {
 public:
  explicit PopIn(float startScale = 0.8f) : _startScale(startScale) {}

 private:
  void OnEnable() override;

  float _startScale;
  Tween _growth;
};

}  // namespace Melvo::kit
