/*
 * Starts the listed steps of a session, at once or after the delay, and schedules `complete` by
 * the longest of them. A new Play replaces a start that is still pending. An item index outside
 * the list plays the last step, and with no steps at all `complete` is raised immediately.
 */
#include "fx/tween_session_action.h"

#include "fx/tween_session.h"

namespace Melvo {

void TweenSessionAction::Play() {
  routine.Stop();
  if (delay == 0) {
    PlayDirect();
  } else {
    routine = Invoke([this] { PlayDirect(); }, delay);
  }
}

void TweenSessionAction::PlayDirect() {
  routine = {};
  if (!tweenSession) tweenSession = GetNode().Get<TweenSession>();
  float longest = 0;
  for (const TweenSessionActionItem& item : tweens) {
    TweenerSession* step = tweenSession->GetSession(item.index);
    if (!step) continue;
    longest = std::max(longest, step->TotalDuration());
    step->Run(item.reverse);
  }

  if (complete.IsEmpty()) return;
  if (longest <= 0) return complete();
  compRoutine.Stop();
  // With a delay of 0.1 and a duration of 0.5, the longest step takes 0.6, so this fires after
  // 0.3.
  compRoutine = Invoke([this] { complete(); }, longest / 2);
}

void TweenSessionAction::Cancel() {
  StopTasks();
  routine = compRoutine = {};
}

void TweenSessionAction::ListHandlers(Handlers& handlers) {
  handlers.Add("Play", &TweenSessionAction::Play);
  handlers.Add("PlayDirect", &TweenSessionAction::PlayDirect);
  handlers.Add("Cancel", &TweenSessionAction::Cancel);
}

}  // namespace Melvo
