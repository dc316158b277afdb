/*
 * Holds one child image for each picture type and switches between them by colour alone: the
 * current one takes _shownColor and the others stay clear.
 */
#include "screens/ingame/hud/score_ui_group.h"

#include "engine/ui/image.h"

namespace Melvo {
namespace {

std::string NameOf(NumType type) {
  return type == NumType::Num_Comma ? "Num_Comma" : fmt::format("Num_{}", static_cast<int>(type));
}

}  // namespace

Image* ScoreUIGroup::Find(NumType type) const {
  const auto found = std::ranges::find(_uiData, type, &NumInfo::_type);
  return found == _uiData.end() ? nullptr : found->_image.Get();
}

void ScoreUIGroup::AddPictures(std::span<const NumberUIInfo> pictures) {
  for (const auto& [type, sprite] : pictures) {
    if (Find(type)) continue;
    auto& image = GetNode().AddChild(NameOf(type)).Add<Image>();
    image.sprite = sprite;
    image.SetNativeSize();
    image.color = kClear;
    image.raycastTarget = false;
    _uiData.push_back({type, image});
  }
}

void ScoreUIGroup::Show(NumType type) {
  if (Image* shown = Find(_currentType)) shown->color = kClear;
  _currentType = type;
  // Find gives null for a type without a picture, as for Num_Max at the start, and the position is
  // then blank.
  if (Image* shown = Find(_currentType)) shown->color = _shownColor;
}

void ScoreUIGroup::SetAlpha(float rate) {
  _shownColor = kWhite * rate;
  // Only the current picture carries the colour, so it is shown again; later ones pick up the new
  // colour in Show.
  Show(_currentType);
}

}  // namespace Melvo
