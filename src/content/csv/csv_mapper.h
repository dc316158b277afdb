#pragma once

#include <algorithm>

#include "content/csv/csv_asset_loader.h"
#include "content/csv/csv_column.h"

namespace Melvo {

// Reads a table's first line as the column names, its second as their types, and the rest as data. A mapper
// serves one load.
class CSVMapperBase : public CSVAssetLoader {
 public:
  CSVMapperBase(const CSVMapperBase&) = delete;

 protected:
  CSVMapperBase();

  // Returns for each header cell the attribute of the column bound to it, or null.
  virtual std::vector<CSVColumnAttribute*> InitializeColumn(CSVFields header) = 0;
  virtual void Parsing(CSVFields list) = 0;

 private:
  void Update(CSVFields data);
  void ColumnType(CSVFields columnTypeData);

  std::vector<CSVColumnAttribute*> _attributes;
  int _lineCount = 0;
};

// Makes one T of each data line. Columns are found by name; a member without a cell keeps its default.
template <class T>
class CSVAssetMapper : public CSVMapperBase {
 public:
  using DataMappingCallback = std::function<void(T&&)>;

  // The value of the record's first primary-key column, which must be a K.
  template <class K>
  K PrimaryKeyOf(T& record) const {
    for (const CSVColumn<T>& column : _declared) {
      if (!column.attribute.primaryKey) continue;
      std::any key = column.read(record);
      const std::size_t slot = std::ranges::find(_column, &column) - _column.begin();
      // Without its cell a number is 0, but a text is not there at all.
      const bool lacksText = std::same_as<K, std::string> && slot >= _cellCount;
      if (lacksText || !key.has_value()) throw DataParserException("A row has no " + column.name);
      return std::any_cast<K>(std::move(key));
    }
    throw DataParserException("The record has no primary key");
  }

  DataMappingCallback Callback;

 private:
  std::vector<CSVColumnAttribute*> InitializeColumn(CSVFields header) override {
    _column.resize(header.size());
    std::vector<CSVColumnAttribute*> attributes(header.size());
    for (CSVColumn<T>& column : _declared) {
      const std::size_t slot = std::ranges::find(header, column.name) - header.begin();
      if (slot == header.size()) continue;
      _column[slot] = &column;
      attributes[slot] = &column.attribute;
    }
    return attributes;
  }

  void Parsing(CSVFields list) override {
    T record{};
    _cellCount = std::min(_column.size(), list.size());
    for (std::size_t slot = 0; slot < _cellCount; ++slot) {
      const CSVColumn<T>* column = _column[slot];
      if (!column) continue;
      const CSVColumnAttribute& attr = column->attribute;
      if (attr.bitEnum) {
        column->parse(record, std::to_string(CSVParsers::ParserBitEnum(list[slot], attr)), attr);
      } else {
        column->parse(record, list[slot], attr);
      }
    }
    if (Callback) Callback(std::move(record));
  }

  CSVColumns<T> _declared = T::Columns();
  std::vector<const CSVColumn<T>*> _column;
  std::size_t _cellCount = 0;  // of the line being read
};

}  // namespace Melvo
