/*
 * Turns a duration into a wait, and runs an action once that wait is over.
 */
#include "app/waits.h"

engine::Wait Melvo::WaitSecond::Get(float time) {
  constexpr float kRoundedSteps = 101;
  if (time <= 0) return NextFrame();
  // 0.27 gives 2 tenths, so 0.2 seconds; 10.15 gives 101 and is waited unrounded.
  const float tenths = std::trunc(time * 10);
  return Seconds(tenths < kRoundedSteps ? tenths * 0.1f : time);
}

engine::Task MelvoUtility::EnumeratorUtility::WaitForSecond(Action action, float duration) {
  co_await WaitSecond::Get(duration);
  action();
}
