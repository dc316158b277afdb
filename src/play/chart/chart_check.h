#pragma once

#include <optional>
#include <string>

#include "play/chart/chart.h"

namespace Melvo {

// Why the play controller cannot play a chart, or nothing when it can. In a chart that passes, the first
// entry is the start note, the last is no event note, the ticks ascend from 0, and there is a tile.
std::optional<std::string> WhyUnplayable(const ZirizeJsonData& chart);

}  // namespace Melvo
