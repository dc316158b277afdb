#pragma once

namespace Melvo {

struct MusicInfoCSVData;

inline constexpr int kNoNextStage = -1;

// The song after `current` in the lobby's list that the player chose it from. The list goes round.
int GetNextStageMusicIndex(const MusicInfoCSVData& current);

}  // namespace Melvo
