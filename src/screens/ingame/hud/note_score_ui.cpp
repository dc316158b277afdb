/*
 * Shows points on a tile with a number borrowed from a pool. SetNoteScore borrows and prepares the
 * number, then hands the loan to the Track task, which moves it with the tile frame by frame and
 * gives it back at the end.
 */
#include "screens/ingame/hud/note_score_ui.h"

#include "engine/ui/text.h"
#include "fx/text_count_animation.h"
#include "play/node_pool.h"

namespace Melvo {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void NoteScoreUI::Start() {
  FillNodePool(_noteScorePool, GetNode(), _noteScoreBaseObject, _createCount, _extendCreateCount);
}

void NoteScoreUI::SetNoteScore(int score, Node& trackingTarget) {
  Pool::Wrapper& loan = _noteScorePool.Take();
  TextCountAnimation& number = *loan.Value();
  // A reused number keeps the state of its last use, so the count restarts from 0 and the alpha,
  // which a fade may have left at 0, goes back to 1.
  number.SetCountText(0);
  number.SetCount(score);
  number._animationText->color.a = 1;
  number.GetNode().SetWorldPosition(trackingTarget.WorldPosition());
  StartTask(Track(&loan, trackingTarget));
}

// A tile that has gone back to its pool has left the screen, wherever it lies now.
bool NoteScoreUI::IsAboveEndLine(const Node* target) const {
  return target && target->IsActiveInHierarchy() &&
         target->WorldPosition().y > _EndTransform->WorldPosition().y;
}

Task NoteScoreUI::Track(Pool::Wrapper* loan, Ref<Node> target) {
  TextCountAnimation& number = *loan->Value();
  co_await NextFrame();
  for (float clock = 0; IsAboveEndLine(target) && clock <= _limitTime && _isGamePlay;
       clock += Time().Delta()) {
    number.GetNode().SetWorldPosition(target->WorldPosition());
    co_await NextFrame();
  }
  // The loop also ends on time or when play stops. Only then can the target still be above the
  // line, and the number fades; otherwise it goes back at once.
  if (IsAboveEndLine(target)) {
    const Tween fade = tween::Alpha(number._animationText->GetNode(), 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    // Stopped before the release, so that the fade cannot touch a number that is lent out again.
    fade.Cancel();
  }
  loan->Release();
}

}  // namespace Melvo
