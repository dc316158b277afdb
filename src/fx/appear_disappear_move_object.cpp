/*
 * Moves a node between its home and a place offset from it, and keeps the current scene informed
 * of which it is heading for. Both actions go through Slide(), which makes sure of the home,
 * switches the state and then starts the tween. The scene is told as the state switches, so an
 * object leaves its list when it begins to disappear, not when it is gone.
 */
#include "fx/appear_disappear_move_object.h"

#include "app/common_utility.h"
#include "engine/tween/tween.h"
#include "scenes/scene_base.h"

namespace Melvo {

// On waking, or before that if a slide is asked of a node that was never active.
void AppearDisappearMoveObject::TakeHome() {
  // Taken once only, since later the node may stand displaced or be halfway through a slide.
  if (_originePos) return;
  // Stored before the shift below, or the hidden place would become the home.
  _originePos = GetNode().transform.position;
  if (!_startDisAppear) return;
  GetNode().transform.position += _disAppearPosition;
  SetState(MoveObjectState::Disappear);
}

void AppearDisappearMoveObject::AppearAction(float actionTime, float delayTime, Action doneCallback) {
  Slide(MoveObjectState::Appear, actionTime, delayTime, std::move(doneCallback));
}

void AppearDisappearMoveObject::DisAppearAction(float actionTime, float delayTime, Action doneCallback) {
  Slide(MoveObjectState::Disappear, actionTime, delayTime, std::move(doneCallback));
}

void AppearDisappearMoveObject::Slide(MoveObjectState state, float actionTime, float delayTime,
                                      Action doneCallback) {
  TakeHome();
  if (_state == state) return;
  SetState(state);
  _isAction = true;
  CommonUtility::SetActive(_directOnOffObj, IsAppear());

  Vec3 start = *_originePos;
  Vec3 end = start + _disAppearPosition;
  // With an offset of -100 in y, disappearing runs from 0 to -100 and appearing from -100 to 0.
  if (IsAppear()) std::swap(start, end);
  // Placed at once, so the node waits out the delay at the start of its path.
  GetNode().transform.position = start;
  tween::Value(*this, start, end, actionTime == kDefaultTime ? _defaultMoveTime : actionTime)
      .Delay(delayTime)
      .Ease(_tweenType)
      .RealTime(_ignoreTimeScale)
      .OnUpdate([this](Vec3 position) { GetNode().transform.position = position; })
      .OnComplete([this, end, done = std::move(doneCallback)] {
        // Settled first, so that the callback may start the next slide.
        GetNode().transform.position = end;
        _isAction = false;
        done();
      });
}

void AppearDisappearMoveObject::SetState(MoveObjectState state) {
  _state = state;
  // `None` neither adds nor removes.
  if (state == MoveObjectState::Appear) AddInterface();
  if (state == MoveObjectState::Disappear) RemoveInterface();
}

void AppearDisappearMoveObject::AddInterface() {
  if (SceneBase* scene = SceneCtr().GetScene()) scene->AddAppearDisappear(*this);
}

void AppearDisappearMoveObject::RemoveInterface() {
  if (SceneBase* scene = SceneCtr().GetScene()) scene->RemoveAppearDisappear(*this);
}

}  // namespace Melvo
