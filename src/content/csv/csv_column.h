#pragma once

#include <any>
#include <functional>

#include "content/csv/csv_parsers.h"

namespace Melvo {

// Binds one column of a table to a member of its record. A record lists its columns once:
//
//   struct Price {
//     std::string Key;
//     std::vector<int> Steps;
//
//     static CSVColumns<Price> Columns() {
//       return {{"Key", &Price::Key, {.primaryKey = true}}, {"Steps", &Price::Steps}};
//     }
//   };
//
// Members may be flags, numbers, texts, enumerations, colours, vectors of numbers or texts, and optionals of
// these. In place of a member pointer, a function from the record to a reference will do.
template <class Record>
struct CSVColumn {
  template <class Member>
  CSVColumn(std::string name, Member member, CSVColumnAttribute attribute = {})
      : name(std::move(name)),
        attribute(std::move(attribute)),
        parse([member](Record& record, std::string_view cell, const CSVColumnAttribute& attr) {
          CSVParsers::Parse(cell, attr, std::invoke(member, record));
        }),
        read([member](Record& record) { return Boxed(std::invoke(member, record)); }) {}

  std::string name;
  CSVColumnAttribute attribute;
  std::function<void(Record&, std::string_view cell, const CSVColumnAttribute&)> parse;
  // The member's value; empty for an optional without one.
  std::function<std::any(Record&)> read;

 private:
  template <class T>
  static std::any Boxed(const T& value) {
    return value;
  }
  template <class T>
  static std::any Boxed(const std::optional<T>& value) {
    return value ? std::any(*value) : std::any();
  }
};

template <class Record>
using CSVColumns = std::vector<CSVColumn<Record>>;

template <class Key, class Record>
using CSVDictionary = std::map<Key, Record, std::less<>>;

}  // namespace Melvo
