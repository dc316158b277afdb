#include "play/input/field_shield.h"

#include "play/run/zirize_game_mode.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr float kFaintAlpha = 0.3f;
constexpr float kAlphaPerSecond = 6;

Rect WorldBox(const BoxCollider& collider) {
  const Affine toWorld = collider.GetNode().LocalToWorld();
  const Rect box = collider.LocalBox();
  return {toWorld(box.min), toWorld(box.max)};
}

}  // namespace

void FieldShield::LateUpdate() {
  const bool givesWay = CoversTileToHit();
  _collider->SetEnabled(!givesWay);
  _control->blocksRaycasts = !givesWay;
  const float step = kAlphaPerSecond * Time().UnscaledDelta();
  _control->alpha = std::clamp(_control->alpha + (givesWay ? -step : step), kFaintAlpha, 1.0f);
}

bool FieldShield::CoversTileToHit() const {
  const Rect shield = WorldBox(*_collider);
  return std::ranges::any_of(_gameMode->UseNoteList(), [&](const ZirizeNoteBase* note) {
    return note->IsWaiting() && !shield.Intersection(WorldBox(*note->_collider)).IsEmpty();
  });
}

}  // namespace Melvo::Mode::Zirize
