#pragma once

#include "app/prelude.h"

namespace Melvo::WaitSecond {

// A wait in scaled time. Up to ten seconds it is rounded down to a tenth; 0 or less waits one frame.
Wait Get(float time);

}  // namespace Melvo::WaitSecond

namespace MelvoUtility::EnumeratorUtility {

Task WaitForSecond(Action action, float duration);

}  // namespace MelvoUtility::EnumeratorUtility
