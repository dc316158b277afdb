/*
 * Reads CSV through the game's own loader and writes lines in the same format. The reader holds
 * each row to the header's shape, and the writer picks the quoting cell by cell.
 */
#include "content_tool/tables/source_table.h"

#include <fmt/format.h>

#include "content/csv/csv_loader_base.h"
#include "content_tool/pack/pack_error.h"
#include "engine/assets/text_asset.h"

namespace content_tool {
namespace {

std::string ToCsvCell(const std::string& cell) {
  if (cell.find_first_of("\r\n") == std::string::npos) {
    // An empty cell is quoted because it would be lost at the end of a line.
    if (!cell.empty() && cell.find_first_of(",\"'") == std::string::npos) return cell;
    // Takes a quote that the cell nowhere has right before a comma: a,b becomes "a,b", while a",b
    // becomes 'a",b'. A cell with both pairs, or with a line break, ends at the throw.
    for (const std::string quote : {"\"", "'"}) {
      if (cell.find(quote + ',') == std::string::npos) return quote + cell + quote;
    }
  }
  throw std::runtime_error("no CSV cell can hold " + cell);
}

}  // namespace

std::vector<SourceRow> ReadSourceTable(const std::filesystem::path& file) {
  const engine::Bytes content = ReadSource(file);
  std::vector<SourceRow> rows;
  Melvo::CSVLoaderBase loader;
  loader.callback = [&](Melvo::CSVFields cells) {
    if (!rows.empty() && cells.size() != rows.front().cells.size()) {
      throw PackError(
          file, loader.LineNumber(),
          fmt::format("has {} cells where the header has {} (quote a cell that holds a comma, and an "
                      "empty last cell)",
                      cells.size(), rows.front().cells.size()));
    }
    rows.push_back({loader.LineNumber(), {cells.begin(), cells.end()}});
  };
  loader.Load(engine::WithoutByteOrderMark(engine::AsText(content)));
  if (rows.empty()) throw PackError(file, "has no header");
  return rows;
}

std::string ToCsvLine(std::span<const std::string> cells) {
  std::string line;
  // An empty line marks the first cell. That works because ToCsvCell never returns an empty
  // string: an empty cell and then a give "",a.
  for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + ToCsvCell(cell);
  return line + '\n';
}

}  // namespace content_tool
