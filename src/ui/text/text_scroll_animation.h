#pragma once

#include "app/prelude.h"
#include "engine/ui/text.h"

namespace Melvo::UI {

// Sits on a mask, and runs a text that is too wide for it past in an endless loop, with a copy close behind.
// The text's rectangle must follow its words, by a ContentSizeFitter; at x = 0 it is at rest.
class TextScrollAnimation : public Component {
 public:
  enum class DirectionType { Left = 0, Right = 1 };

  Link<Text> _originObject;
  DirectionType direction = DirectionType::Left;
  float _moveSpeed = 100;
  // The gap between the text and its copy, in widths of the mask.
  float _spacingRatio = 0.5f;

  float Direction() const { return direction == DirectionType::Left ? -1 : 1; }

 protected:
  void Update() override;

 private:
  void CreateClone();
  void ResetPosition();
  void Move(const Text& text) const;

  Ref<Text> _cloneText;
  // A copy that has gone this far from rest jumps to the other side.
  float limitPositionX = 0;
  float preMaskWidth = 0;
  float preTextWidth = 0;
};

}  // namespace Melvo::UI
