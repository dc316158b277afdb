#pragma once

#include <string>
#include <string_view>

#include "play/chart/chart.h"

namespace Melvo {

// An absent key leaves its field at the default. Throws a std::exception for a text that is no chart.
ZirizeJsonData ChartFromJson(std::string_view text);

// The indented document.
std::string ChartToJson(const ZirizeJsonData& chart);

}  // namespace Melvo
