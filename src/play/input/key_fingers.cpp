/*
 * Plays the lane keys as touches sent through GameModeInputManager. A press asks Aim for a world
 * point, keeps it in screen pixels in _touches and routes a Began; the release routes an Ended at
 * that same point. A press that finds nothing to aim at stores nothing, so its release is silent.
 */
#include "play/input/key_fingers.h"

#include "app/game_manager.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "play/input/game_mode_input_manager.h"
#include "play/run/zirize_game_mode.h"

namespace Melvo::Mode::Zirize {
namespace {

constexpr std::array<Key, kLaneCount> kLaneKeys{Key::D, Key::F, Key::J, Key::K};
// Below every finger of a touch screen.
constexpr int kFirstFinger = -kLaneCount;

}  // namespace

void KeyFingers::Awake() { Service<Input>().keyChanged.Add(this, &KeyFingers::OnKey); }

void KeyFingers::OnKey(Key key, bool down) {
  // Any other key gives kLaneCount and is ignored below. J is lane 2, so with four lanes its
  // finger is -4 + 2 = -2.
  const auto lane = static_cast<int>(std::ranges::find(kLaneKeys, key) - kLaneKeys.begin());
  GameModeInputManager* router = GameModeInputManager::Instance();
  const Camera* camera = GameModeInputManager::TouchCamera();
  if (lane == kLaneCount || !router || !camera) return;

  std::optional<Vec2>& touch = _touches[lane];
  if (!down) {
    if (touch) router->InputCheck(kFirstFinger + lane, *std::exchange(touch, {}), TouchPhase::Ended);
  } else if (const auto aim = Aim(lane)) {
    touch = camera->WorldToScreen(*aim);
    router->InputCheck(kFirstFinger + lane, *touch, TouchPhase::Began);
  }
}

std::optional<Vec2> KeyFingers::Aim(int lane) const {
  if (_gameMode->MusicState() != BGMState::State_Play || GameManager::Instance().IsPause()) return {};
  const View view = GameModeInputManager::TouchCamera()->GetView();

  const ZirizeNoteBase* lowest = nullptr;
  for (const ZirizeNoteBase* note : _gameMode->UseNoteList()) {
    if (note->Lane() != lane || !note->IsWaiting() || !note->TouchSpot(view)) continue;
    if (!lowest || note->NoteStartTick() < lowest->NoteStartTick()) lowest = note;
  }
  // A bonus tile or a box can be taken at any time, so it comes first when it is the lane's lowest.
  const ZirizeNoteBase* target = lowest && lowest->IsJudgeMentValid() ? lowest : _gameMode->FrontNote();
  const auto spot = target ? target->TouchSpot(view) : std::nullopt;
  if (!spot) return {};
  // The row is the target's, but the column is the key's own. When the front note lies in another
  // lane, the touch lands beside it.
  return Vec2(_gameMode->_noteLines[lane]._endObject->WorldPosition().x, spot->y);
}

}  // namespace Melvo::Mode::Zirize
