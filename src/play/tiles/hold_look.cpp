/*
 * Switches a hold tile between its untouched, pressed and ended looks. Reset comes first, because
 * it stores the height that FillTo keeps the bar within. BeginPress starts an effect that loops
 * until ShowEnded stops it. Both Reset and SuccessAction go through ShowEnded, so either one also
 * hands the dots back to their pool.
 */
#include "play/tiles/hold_look.h"

#include "app/common_utility.h"
#include "play/node_pool.h"

namespace Melvo::Mode::Zirize {

void HoldLook::Awake() {
  constexpr int kMoreDots = 5;
  FillNodePool(_centerDotPool, *_centerDotParent, _baseCenterDot, _createCenterDotCount, kMoreDots);
  _centerDotList.reserve(_createCenterDotCount);
}

void HoldLook::Reset(float height) {
  _height = height;
  for (const TallPicture* picture : {&_normal, &_success, &_trace}) picture->Fit(height);
  // Stopping the task can cut DotEffect off before it hides its picture, so the picture is hidden
  // here as well.
  _dotTask.Stop();
  _frontDotEffectImage->SetEnabled(false);
  _pressGroup->SetActive(false);
  ShowEnded(false);
}

void HoldLook::ShowEnded(bool ended) {
  _frontNoteEffectTask.Stop();
  _frontNoteEffectImage->SetEnabled(false);
  // The fade must stop before the alpha is set back to 1 below, or its next update would overwrite
  // that.
  _successTween.Clear();
  ReleaseDots();
  CommonUtility::SetActive(_successActiveList, ended);
  CommonUtility::SetActive(_successInactiveList, !ended);
  SetAlpha(_successFadeRendererList, 1);
}

void HoldLook::BeginPress() {
  _pressGroup->SetActive(true);
  _press.PutTopAt(kLeastPressTop);
  _frontNoteEffectTask.Stop();
  _frontNoteEffectTask = StartTask(PressEffectLoop());
}

void HoldLook::FillTo(float y) {
  // With a highest top of 5, a `y` of 0.3 gives 0.8 and a `y` of 6 gives 5.
  _press.PutTopAt(CommonUtility::MinMax(y, kLeastPressTop, _press.TopFor(_height)));
}

void HoldLook::AddDot(float y) {
  DotPool::Wrapper& dot = _centerDotPool.Take();
  dot.Value()->GetNode().transform.position.y = y;
  _centerDotList.push_back(&dot);
}

void HoldLook::ReleaseDots() {
  for (DotPool::Wrapper* dot : _centerDotList) dot->Release();
  // ShowEnded runs at the end of a hold and again at the next Reset; emptying the list keeps a dot
  // from being released twice.
  _centerDotList.clear();
}

void HoldLook::PlayDotEffect() {
  _dotTask.Stop();
  _dotTask = StartTask(DotEffect());
}

void HoldLook::SuccessAction() {
  ShowEnded(true);
  _successTween = tween::Value(*this, 1, 0, _successFadeTime).OnUpdate([this](float alpha) {
    SetAlpha(_successFadeRendererList, alpha);
  });
}

Task HoldLook::PressEffectLoop() {
  // Without sprites the endless loop below would have no frames to wait for, so it is not entered.
  if (_frontNoteEffect.sprites.empty()) co_return;
  co_await NextFrame();
  _frontNoteEffectImage->SetEnabled(true);
  for (;;) {
    Task frames = _frontNoteEffect.ShowOn(_frontNoteEffectImage);
    co_await frames;
  }
}

Task HoldLook::DotEffect() {
  co_await NextFrame();
  _frontDotEffectImage->SetEnabled(true);
  Task frames = _frontDotEffect.ShowOn(_frontDotEffectImage);
  co_await frames;
  _frontDotEffectImage->SetEnabled(false);
}

void HoldLook::SetSkin(const SkinUtility::LongNoteSkinInfo& skin) {
  Redress(_baseStart, skin.NoteBase_Start);
  // Both wear the same pictures, so the trace left after the success body has faded looks like the
  // normal one.
  for (const TallPicture* body : {&_normal, &_trace}) {
    body->Redress(skin.NoteBaseTop_Normal, skin.NoteBaseCenter_Normal, skin.NoteBaseBottom_Normal);
  }
  _success.Redress(skin.NoteBaseTop_Success, skin.NoteBaseCenter_Success, skin.NoteBaseBottom_Success);
  _press.Redress(skin.NotePressTop, skin.NotePressCenter, skin.NotePressBottom);
}

}  // namespace Melvo::Mode::Zirize
