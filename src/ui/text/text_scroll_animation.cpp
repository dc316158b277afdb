/*
 * Moves a text and its copy by the same step each frame, and sends either back to the far side
 * once it passes the limit, so that one follows the other. A change of widths or words puts both
 * at their starting points again. A text narrower than the mask rests alone at 0.
 */
#include "ui/text/text_scroll_animation.h"

namespace Melvo::UI {

void TextScrollAnimation::Update() {
  Node& origin = _originObject->GetNode();
  const float maskWidth = GetNode().Size().x;
  const float textWidth = origin.Size().x;
  if (maskWidth > textWidth) {
    origin.transform.position.x = 0;
    if (_cloneText) _cloneText->GetNode().DestroyNow();
    return;
  }

  const bool isNew = !_cloneText;
  if (isNew) CreateClone();
  if (isNew || maskWidth != preMaskWidth || textWidth != preTextWidth ||
      _cloneText->GetText() != _originObject->GetText()) {
    preMaskWidth = maskWidth;
    preTextWidth = textWidth;
    ResetPosition();
  } else {
    Move(*_originObject);
    Move(*_cloneText);
  }
}

void TextScrollAnimation::CreateClone() {
  _cloneText = GetNode().AddChild(_originObject->GetNode().name + " copy").Add<Text>();
}

void TextScrollAnimation::ResetPosition() {
  const Text& text = *_originObject;
  Text& clone = *_cloneText;
  clone.SetText(text.GetText());
  clone.font = text.font;
  clone.fontSize = text.fontSize;
  clone.alignment = text.alignment;
  clone.wrap = text.wrap;
  clone.color = text.color;
  clone.shadow = text.shadow;
  clone.outline = text.outline;

  Transform& origin = text.GetNode().transform;
  // A mask of 200, a ratio of 0.5 and a text of 300 at scale 1 give 400. Moving left, the copy
  // starts at 400, which leaves a gap of 100 after the text.
  limitPositionX = preMaskWidth * _spacingRatio + preTextWidth * origin.scale.x;
  origin.position.x = 0;
  clone.GetNode().transform = origin;
  clone.GetNode().transform.position.x = -Direction() * limitPositionX;
}

void TextScrollAnimation::Move(const Text& text) const {
  float& x = text.GetNode().transform.position.x;
  x += Time().Delta() * _moveSpeed * Direction();
  if (std::abs(x) > limitPositionX) x = -Direction() * limitPositionX;
}

}  // namespace Melvo::UI
