/*
 * Binds header names to the members of three record types, for the mappers that fetch these
 * bindings through `Columns`, and gives access to the shared lists.
 */
#include "content/downloaded_lists.h"

#include "engine/core/runtime.h"

namespace Melvo {

CSVColumns<PreferenceCSVData> PreferenceCSVData::Columns() {
  // Being a text, this key must have a cell in each row loaded into a dictionary.
  return {{"Key", &PreferenceCSVData::Key, {.primaryKey = true}}, {"Value", &PreferenceCSVData::Value}};
}

CSVColumns<BundleDownloadInfoCSVData> BundleDownloadInfoCSVData::Columns() {
  return {{"index", &BundleDownloadInfoCSVData::Index, {.primaryKey = true}},
          {"assetBundleName", &BundleDownloadInfoCSVData::DownloadBundleName}};
}

CSVColumns<TestDeviceCSVData> TestDeviceCSVData::Columns() {
  return {{"DeviceID", &TestDeviceCSVData::DeviceID, {.primaryKey = true}}};
}

DownloadedLists& DownloadedLists::Instance() { return engine::Service<DownloadedLists>(); }

}  // namespace Melvo
