#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "content/csv/csv_mapper.h"
#include "content_tool/pack/pack_error.h"
#include "data/tables/csv_records.h"

namespace content_tool {

// A table read as the game reads it, which remembers the line of each row.
template <class Row>
class DesignTable {
 public:
  explicit DesignTable(std::filesystem::path file) : file_(std::move(file)) {
    const engine::Bytes text = ReadSource(file_);
    Melvo::CSVAssetMapper<Row> mapper;
    mapper.Callback = [&](Row&& row) {
      rows_.push_back(std::move(row));
      lines_.push_back(mapper.LineNumber());
    };
    try {
      mapper.Load(engine::AsText(text));
    } catch (const std::exception& fault) {
      throw PackError(file_, mapper.LineNumber(), fault.what());
    }
    if (rows_.empty()) throw PackError(file_, "the table has no rows");
  }

  const std::filesystem::path& File() const { return file_; }
  const std::vector<Row>& Rows() const { return rows_; }

  // The first row with that Index, or null.
  const Row* Find(int index) const {
    const auto row = std::ranges::find(rows_, index, &Row::Index);
    return row == rows_.end() ? nullptr : &*row;
  }

  // Throws a PackError that names the line of `row`, which is one of Rows(), unless `holds`.
  template <class... Args>
  void Require(const Row& row, bool holds, fmt::format_string<Args...> fault, Args&&... args) const {
    if (holds) return;
    throw PackError(file_, lines_[&row - rows_.data()], fmt::format(fault, std::forward<Args>(args)...));
  }

 private:
  std::filesystem::path file_;
  std::vector<Row> rows_;
  std::vector<int> lines_;
};

// The tables other than the texts.
struct DesignTables {
  // Throws PackError for a row that the game could not use, or that refers to a row that is not there.
  explicit DesignTables(const std::filesystem::path& folder);

  DesignTable<Melvo::MusicInfoCSVData> songs;
  DesignTable<Melvo::MusicGroupCSVData> groups;
  DesignTable<Melvo::MusicThemaInfoCSVData> themes;
  DesignTable<Melvo::PlayerLevelCSVData> levels;
  DesignTable<Melvo::BonusBoxCSVData> boxes;
  DesignTable<Melvo::BonusBoxRewardCSVData> rewards;
  DesignTable<Melvo::KeyValueInfoCSVData> constants;
};

}  // namespace content_tool
