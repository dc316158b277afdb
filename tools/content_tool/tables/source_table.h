#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace content_tool {

struct SourceRow {
  int line = 0;
  std::vector<std::string> cells;
};

// The lines of a CSV file, cut as the game cuts them; the header is the first. Every row has as many cells as
// the header: another count is a PackError, since it comes of a comma or a quote gone astray.
std::vector<SourceRow> ReadSourceTable(const std::filesystem::path& file);

// One line that the game reads back as these cells. Throws for a cell that the format cannot hold.
std::string ToCsvLine(std::span<const std::string> cells);

}  // namespace content_tool
