/*
 * Merges the text files into one language table that goes out twice: in full as a bundled asset,
 * and with only the rows of the builtin files as a resource. Each row is checked, its key is
 * compared with those of all files so far, and TableLine spreads its five cells over ten columns.
 * Both tables are added after the last file, so a fault in any of them leaves neither behind.
 */
#include "content_tool/tables/pack_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content_tool/tables/source_table.h"
#include "engine/assets/files.h"

namespace content_tool {
namespace {

constexpr std::string_view kTableName = "CSVData/Language.csv";

// The values index both kSourceHeader and a row's cells, so the order has to be the same here,
// there and in the files.
enum SourceColumn { kKey, kKorean, kEnglish, kSimplified, kTraditional };
constexpr std::string_view kSourceHeader[] = {"Key", "Korean", "English", "ChineseSimplified",
                                              "ChineseTraditional"};

// The table's columns, and where each gets its text. Languages without a translation carry the English.
constexpr std::pair<std::string_view, SourceColumn> kColumns[] = {
    {"Key", kKey},
    {"Korean", kKorean},
    {"English", kEnglish},
    {"Indonesia", kEnglish},
    {"ChineseSimplified", kSimplified},
    {"ChineseTraditional", kTraditional},
    {"Portuguese", kEnglish},
    {"Spanish", kEnglish},
    {"Arabic", kEnglish},
    {"Russian", kEnglish},
};

std::string TableHead() {
  std::vector<std::string> names;
  for (const auto& column : kColumns) names.emplace_back(column.first);
  return ToCsvLine(names) + ToCsvLine(std::vector<std::string>(names.size(), "string"));
}

std::string TableLine(const SourceRow& row) {
  std::vector<std::string> cells;
  for (const auto& column : kColumns) cells.push_back(row.cells[column.second]);
  return ToCsvLine(cells);
}

// The digits N of a text's "{N}".
std::set<char> Placeholders(std::string_view text) {
  // A set forgets order and repeats, so a translation may move a placeholder: "{1} of {0}" agrees
  // with "{0} of {1}", but "{0}" alone does not.
  std::set<char> digits;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i - 1] == '{' && text[i] >= '0' && text[i] <= '9') digits.insert(text[i]);
  }
  return digits;
}

void CheckRow(const std::filesystem::path& file, const SourceRow& row) {
  for (std::size_t column = 0; column < row.cells.size(); ++column) {
    const std::string& text = row.cells[column];
    const auto fault = [&](std::string_view what) {
      return PackError(file, row.line, fmt::format("the {} cell {}", kSourceHeader[column], what));
    };
    if (text.empty()) throw fault("is empty");
    if (text.find("\"\"") != std::string::npos) throw fault("has a doubled quote, which is no escape here");
    if (column != kKey && Placeholders(text) != Placeholders(row.cells[kEnglish])) {
      throw fault("has other placeholders than the English");
    }
  }
}

}  // namespace

void PackTexts(const PackContext& context) {
  std::string all = TableHead();
  std::string builtIn = all;
  std::map<std::string, std::string> firstUse;

  const std::filesystem::path folder = context.assets / "texts";
  for (const std::string& name : engine::ListFiles(folder)) {
    if (!name.ends_with(".csv")) continue;
    const std::filesystem::path file = folder / name;
    const std::vector<SourceRow> rows = ReadSourceTable(file);
    // This also fixes the number of cells at five, since ReadSourceTable holds each row to the
    // header's count. CheckRow and TableLine rely on that when they index cells.
    if (!std::ranges::equal(rows.front().cells, kSourceHeader)) {
      throw PackError(file, rows.front().line,
                      fmt::format("the header must be {}", fmt::join(kSourceHeader, ",")));
    }

    for (const SourceRow& row : std::span(rows).subspan(1)) {
      CheckRow(file, row);
      // emplace leaves an existing entry alone, so for a duplicate key `first` is the earlier use,
      // and the message can name its place.
      const auto [first, isNew] = firstUse.emplace(row.cells[kKey], fmt::format("{}:{}", name, row.line));
      if (!isNew)
        throw PackError(file, row.line, fmt::format("{} is already in {}", first->first, first->second));
      const std::string line = TableLine(row);
      all += line;
      if (name.starts_with("builtin")) builtIn += line;
    }
  }
  context.output.AddBundled(kTableName, engine::ToBytes(all));
  context.output.AddResource(kTableName, engine::ToBytes(builtIn));
}

}  // namespace content_tool
