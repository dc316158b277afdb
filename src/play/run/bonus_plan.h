#pragma once

#include <span>
#include <vector>

#include "app/enums.h"
#include "play/chart/chart.h"

// Where the rewards go: the rows of bonus time and the boxes of a pass, as notes on the chart's lanes.
namespace Melvo::Mode::Zirize {

// The most boxes that one pass has.
inline constexpr int kMaxBoxesPerPass = 4;

// `bonusTiles` tiles in consecutive rows of one to three, from tick 0.
std::vector<ZirizeNoteInfo> PlanBonusRows(int bonusTiles);

// Replaces `boxes` with those of a new pass: one in the second bar, and perhaps one after each of the first
// events. A box for which no lane is free has none.
void PlanBonusBoxes(std::vector<ZirizeNoteInfo>& boxes, const ZirizeJsonData& chart,
                    std::span<const int> eventTicks, MelvoUtility::GameModeType gameMode);

}  // namespace Melvo::Mode::Zirize
