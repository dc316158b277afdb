/*
 * Turns the lines of a table into calls on a derived mapper. The constructor hooks `Update` to the
 * loader's callback, and a running line count decides whether a line binds columns, registers bit
 * names or goes to `Parsing`.
 */
#include "content/csv/csv_mapper.h"

namespace Melvo {
namespace {

constexpr int kHeaderLine = 0;
constexpr int kTypeLine = 1;
constexpr int kBitCount = 32;

void EraseAll(std::string& text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
}

void ReadBitNames(std::string typeCell, CSVColumnAttribute& attr) {
  EraseAll(typeCell, "Enum(");
  EraseAll(typeCell, ")");
  int bit = 0;
  for (const std::string_view name : CSVParsers::SplitArray(typeCell)) {
    // "Enum(A,B,C)" gives A 1, B 2 and C 4.
    if (!attr._bitEnumNameList.emplace(name, 1u << bit).second) throw DataParserException("bitEnum 중복 키");
    // The wrap keeps the shift within the 32 bits; a 33rd name shares bit 0 with the first.
    bit = (bit + 1) % kBitCount;
  }
}

}  // namespace

CSVMapperBase::CSVMapperBase() {
  callback = [this](CSVFields data) { Update(data); };
}

void CSVMapperBase::Update(CSVFields data) {
  switch (_lineCount++) {
    case kHeaderLine: _attributes = InitializeColumn(data); break;
    case kTypeLine: ColumnType(data); break;
    default: Parsing(data);
  }
}

void CSVMapperBase::ColumnType(CSVFields columnTypeData) {
  // Slots pair type cells with attributes, so both lines must have equally many cells, unbound
  // columns included.
  if (columnTypeData.size() != _attributes.size()) throw DataParserException("Column 수가 일치하지 않음!");
  for (std::size_t slot = 0; slot < _attributes.size(); ++slot) {
    CSVColumnAttribute* attr = _attributes[slot];
    if (attr && attr->bitEnum) ReadBitNames(std::string(columnTypeData[slot]), *attr);
  }
}

}  // namespace Melvo
