/*
 * Decides for each press whether the control or a tile gets it, with a lookup in the world on the
 * touch router's layer. Each late update also sets the collider's depth and fades the control.
 */
#include "play/input/field_shield.h"

#include "engine/ui/canvas.h"
#include "play/input/game_mode_input_manager.h"
#include "play/run/zirize_game_mode.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr float kFaintAlpha = 0.3f;
constexpr float kAlphaPerSecond = 6;

}  // namespace

Rect WorldBox(const BoxCollider& collider) {
  const Affine toWorld = collider.GetNode().LocalToWorld();
  const Rect box = collider.LocalBox();
  return {toWorld(box.min), toWorld(box.max)};
}

bool FieldShield::AcceptsHit(Vec2 localPoint) {
  const Camera* camera = GameModeInputManager::TouchCamera();
  if (!camera) return true;
  // Where the touch router will look for this touch.
  const Vec2 world = camera->ScreenToWorld(LocalToScreen(GetNode())(localPoint));
  const BoxCollider* under = OverlapPoint(world, MaskOf(GameModeInputManager::kInputLayer));
  // Bare field or the shield itself leaves the press to the control; any other collider found
  // keeps it from the control.
  return !under || under == _collider.Get();
}

void FieldShield::LateUpdate() {
  KeepBehindTheTiles();
  // Unscaled time lets the fade run while the game's time stands still; from 1 to 0.3 takes 0.7 /
  // 6, about 0.12 seconds.
  const float step = kAlphaPerSecond * Time().UnscaledDelta();
  _control->alpha = std::clamp(_control->alpha + (CoversTileToHit() ? -step : step), kFaintAlpha, 1.0f);
}

// The control's canvas may move and scale it; only the depth of the collider is the shield's own.
void FieldShield::KeepBehindTheTiles() {
  Node& shield = _collider->GetNode();
  const Affine parentToWorld = shield.Parent()->LocalToWorld();
  if (parentToWorld.depthScale == 0) return;
  // Solves origin.z + z * depthScale = kOverBareFieldDepth for z, which has no answer at scale 0.
  shield.transform.position.z = (kOverBareFieldDepth - parentToWorld.origin.z) / parentToWorld.depthScale;
}

bool FieldShield::CoversTileToHit() const {
  const Rect shield = WorldBox(*_collider);
  return std::ranges::any_of(_gameMode->UseNoteList(), [&](const ZirizeNoteBase* note) {
    return note->IsWaiting() && !shield.Intersection(WorldBox(*note->_collider)).IsEmpty();
  });
}

}  // namespace Melvo::Mode::Zirize
