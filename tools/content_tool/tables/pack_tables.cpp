/*
 * Checks the source tables and hands their bytes unchanged to the output, some as bundled assets
 * and some as server files. What is read from disk goes through ReadCheckedTable, so a table of
 * the wrong shape throws before it is added. PackServerLists has to run after the steps that make
 * bundles, because its download list is built from what the output holds by then.
 */
#include "content_tool/tables/pack_tables.h"

#include "content/bundles/server_layout.h"
#include "content/csv/csv_utility.h"
#include "content/downloaded_lists.h"
#include "content_tool/tables/source_table.h"
#include "engine/assets/files.h"

namespace content_tool {
namespace {

engine::Bytes ReadCheckedTable(const std::filesystem::path& file) {
  if (ReadSourceTable(file).size() < 2)
    throw PackError(file, "needs a line of column types below its header");
  return ReadSource(file);
}

template <class Record>
void AddServerList(const PackContext& context, std::string_view name) {
  const std::filesystem::path file = context.assets / "server" / name;
  engine::Bytes content = ReadCheckedTable(file);
  try {
    // The records are dropped: the parse only proves that the game's own reader accepts the text.
    Melvo::CSVUtility::DeserializeDictionary<std::string, Record>(engine::AsText(content));
  } catch (const Melvo::DataParserException& fault) {
    throw PackError(file, fault.what());
  }
  context.output.AddServerFile(name, std::move(content));
}

std::string DownloadList(const Output& output) {
  std::string list = "index,assetBundleName\nint,string\n";
  int index = 0;
  for (const auto& [bundle, assets] : output.Bundles()) {
    // The index counts the listed bundles alone, so a skipped one leaves no gap: of media/a, x and
    // y, x gets 1 and y gets 2.
    if (bundle.starts_with("media/") || bundle.starts_with("thema/ingamebg/")) continue;
    list += ToCsvLine(std::array{std::to_string(++index), bundle});
  }
  return list;
}

}  // namespace

void PackTables(const PackContext& context) {
  const std::filesystem::path folder = context.assets / "tables";
  for (const std::string& name : engine::ListFiles(folder)) {
    if (name.ends_with(".csv")) context.output.AddBundled("CSVData/" + name, ReadCheckedTable(folder / name));
  }
}

void PackServerLists(const PackContext& context) {
  AddServerList<Melvo::PreferenceCSVData>(context, AssetBundles::kPreferenceDataFileName);
  AddServerList<Melvo::TestDeviceCSVData>(context, AssetBundles::kTestDeviceDataFileName);
  context.output.AddServerFile(AssetBundles::kDownloadListDataFileName,
                               engine::ToBytes(DownloadList(context.output)));
}

}  // namespace content_tool
