#pragma once

#include <filesystem>

#include "play/chart/chart.h"

namespace content_tool {

// Lays tiles over a song's notes and runs the converter on the result. The start note fills the chart's
// first row, and the first tile follows it. Throws PackError.
Melvo::ZirizeJsonData MakeSongChart(const std::filesystem::path& abcFile);

}  // namespace content_tool
