#pragma once

#include <memory>

#include "content/csv/csv_mapper.h"

// Tables as lists or dictionaries of records. A table that breaks a rule throws DataParserException.
namespace Melvo::CSVUtility {
namespace detail {

template <class T>
std::shared_ptr<CSVAssetMapper<T>> MapperInto(std::shared_ptr<std::vector<T>> list) {
  auto mapper = std::make_shared<CSVAssetMapper<T>>();
  mapper->Callback = [list](T&& record) { list->push_back(std::move(record)); };
  return mapper;
}

template <class K, class T>
std::shared_ptr<CSVAssetMapper<T>> MapperInto(std::shared_ptr<CSVDictionary<K, T>> dictionary) {
  auto mapper = std::make_shared<CSVAssetMapper<T>>();
  mapper->Callback = [dictionary, &mapper = *mapper](T&& record) {
    K key = mapper.template PrimaryKeyOf<K>(record);
    if (!dictionary->emplace(std::move(key), std::move(record)).second) {
      throw DataParserException("The key of line " + std::to_string(mapper.LineNumber()) + " is used twice");
    }
  };
  return mapper;
}

template <class Table>
std::shared_ptr<Table> Load(const CSVSource& source) {
  auto table = std::make_shared<Table>();
  MapperInto(table)->LoadPath(source);
  return table;
}

template <class Table>
Table Deserialize(std::string_view data) {
  const auto table = std::make_shared<Table>();
  MapperInto(table)->Load(data);
  return std::move(*table);
}

}  // namespace detail

// Never null. The table of an asynchronous source fills in a later frame, which is why it is shared.
template <class T>
std::shared_ptr<std::vector<T>> LoadList(const CSVSource& source) {
  return detail::Load<std::vector<T>>(source);
}
template <class K, class T>
std::shared_ptr<CSVDictionary<K, T>> LoadDictionary(const CSVSource& source) {
  return detail::Load<CSVDictionary<K, T>>(source);
}

template <class T>
std::vector<T> DeserializeList(std::string_view data) {
  return detail::Deserialize<std::vector<T>>(data);
}
template <class K, class T>
CSVDictionary<K, T> DeserializeDictionary(std::string_view data) {
  return detail::Deserialize<CSVDictionary<K, T>>(data);
}

}  // namespace Melvo::CSVUtility
