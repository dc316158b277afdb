/*
 * Covers CSV reading at two levels: cutting text into lines of fields, and filling a record's
 * members from columns matched by name. A table has a line of names, a line of types and then
 * records, and a dictionary is keyed by the primary column. A last test feeds damaged tables to
 * check that failure takes one known form.
 */
#include <gmock/gmock.h>

#include "content/csv/csv_utility.h"
#include "content/downloaded_lists.h"
#include "engine/core/math.h"
#include "support/mutate.h"

namespace Melvo {
namespace {

using namespace ::testing;
using Cells = std::vector<std::string>;

enum class Metal { Tin = 1, Gold = 5 };
// The parameter's value is unused; its type selects the overload for this enum.
CSVEnumNames<Metal> CSVNames(Metal) { return {{"Tin", Metal::Tin}, {"Gold", Metal::Gold}}; }

struct Item {
  std::optional<std::string> name;
  // A default other than 0 tells an absent field, which keeps 7, from an unreadable one, which
  // gives 0.
  int count = 7;
  std::uint8_t small = 0;
  float weight = 0;
  bool used = false;
  Metal metal = Metal::Tin;
  std::vector<unsigned> steps;
  int bits = 0;
  engine::Color color;

  static CSVColumns<Item> Columns() {
    return {{"Name", &Item::name, {.primaryKey = true}},
            {"Count", &Item::count},
            {"Small", &Item::small},
            {"Weight", &Item::weight},
            {"Used", &Item::used},
            {"Metal", &Item::metal},
            {"Steps", &Item::steps, {.excludeBracket = "[]"}},
            {"Bits", &Item::bits, {.bitEnum = true}},
            {"Color", &Item::color}};
  }
};

// The columns are out of member order and one is unknown. The records include a surplus field, a
// blank line, unreadable values and a line that stops early.
constexpr std::string_view kItems =
    "Used,Name,Ignored,Weight,Metal,Steps,Bits,Color,Small,Count\r\n"
    "bool,string,x,float,enum,int[],'Enum(A,B,C)',color,byte,int\r\n"
    "True,\"ring, small\",?, 1.5 ,Gold,\"[1, 2]\",'A,C',#FF000000,255,+12,extra\r\n"
    "\r\n"
    "1,cup,?,1.5x,1,3,B,blue,256,many\r\n"
    "TRUE,short";

TEST(CsvFormat, CutsLinesIntoFields) {
  // Either quote mark works, but only at the start of a field, and doubling it is no escape. One
  // empty field after a final comma is dropped, blank lines yield nothing, and an unclosed quote
  // loses its field but not its line.
  const std::pair<const char*, std::vector<Cells>> cases[] = {
      {"a,,b\r\n\n c ", {{"a", "", "b"}, {" c "}}},
      {"a,b,\n,", {{"a", "b"}, {""}}},
      {"'x,y',\"it's\",''", {{"x,y", "it's", ""}}},
      {"'a''b',c", {{"a''b", "c"}}},
      {"ab'c,d'", {{"ab'c", "d'"}}},
      {"a,'bc\n\"x'\n'", {{"a"}, {}, {}}},
      {" 'a,b'", {{" 'a", "b'"}}},
      {"',',x", {{",", "x"}}},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<Cells> lines;
    CSVLoaderBase loader;
    loader.callback = [&](CSVFields fields) { lines.emplace_back(fields.begin(), fields.end()); };
    loader.Load(text);
    EXPECT_EQ(lines, expected) << text;
  }
}

TEST(CsvMapper, FillsMembersByColumnName) {
  using engine::Color;
  // Flags take their bits from the order in the type cell: A is 1, B is 2 and C is 4, so 'A,C'
  // gives 5. In the second record 256 does not fit a byte and becomes 0, like the other unreadable
  // numbers.
  EXPECT_THAT(CSVUtility::DeserializeList<Item>(kItems),
              ElementsAre(FieldsAre("ring, small", 12, 255, 1.5f, true, Metal::Gold, ElementsAre(1, 2), 5,
                                    Color{1, 0, 0, 0}),
                          FieldsAre("cup", 0, 0, 0, false, Metal::Tin, ElementsAre(3), 2, Color{0, 0, 1, 1}),
                          FieldsAre("short", 7, 0, 0, true, Metal::Tin, IsEmpty(), 0, Color{})));
  EXPECT_EQ((CSVUtility::DeserializeDictionary<std::string, Item>(kItems).at("cup").bits), 2);
}

TEST(CsvMapper, RefusesBrokenTables) {
  const std::pair<const char*, const char*> cases[] = {
      {"Name,Count\nstring,", "Column 수가 일치하지 않음!"},
      {"Name,Bits\nstring,'Enum(A,A)'", "bitEnum 중복 키"},
      {"Name,Bits\nstring,Enum(A)\na,B", " BitEnum 등록된 키가 없음! ColumnType 확인해볼 것 key : B"},
      {"Name,Metal\nstring,enum\na,gold", "gold"},
      {"Name,Steps\nstring,int[]\na,'1,x'", "1,x"},
      {"Name,Steps\nstring,int[]\na,-1", "-1"},
      {"Steps,Name\nint[],string\n,a", "list of numbers"},
      {"Name\nstring\na\nb\na", "line 5 is used twice"},
      {"Count,Name\nint,string\n1", "no Name"},
  };
  for (const auto& [text, message] : cases) {
    const auto load = [text = text] { CSVUtility::DeserializeDictionary<std::string, Item>(text); };
    EXPECT_THAT(load, ThrowsMessage<DataParserException>(HasSubstr(message)));
  }
}

TEST(CsvMapper, ATextKeyMayBeEmptyButNotMissing) {
  const auto load = CSVUtility::DeserializeDictionary<std::string, PreferenceCSVData>;
  // The record line starts with a comma, so its key is present but empty. Below, the key is cut
  // off by a short line or has no column at all.
  EXPECT_EQ(load("Key,Value\nstring,string\n,1").at("").Value, "1");
  EXPECT_THROW(load("Value,Key\nstring,string\n1"), DataParserException);
  EXPECT_THROW(load("Value\nstring\n1"), DataParserException);
}

TEST(CsvMapper, MutatedTablesGiveRecordsOrTheStatedError) {
  // The fixed seed repeats the same random sequence in each run.
  std::mt19937 random(1);
  int read = 0, refused = 0;
  for (int round = 0; round < 5000; ++round) {
    try {
      CSVUtility::DeserializeDictionary<std::string, Item>(testing_support::Mutate(kItems, random));
      ++read;
    } catch (const DataParserException&) {
      ++refused;
    }
  }
  // Both outcomes must occur, or the mutations would be too weak or too destructive to prove
  // anything.
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace Melvo
