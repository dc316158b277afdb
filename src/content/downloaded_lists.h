#pragma once

#include <string>
#include <vector>

#include "content/csv/csv_column.h"

namespace Melvo {

// A remote preference: the maintenance notice, the minimum version, the store link.
struct PreferenceCSVData {
  std::string Key;
  std::string Value;

  static CSVColumns<PreferenceCSVData> Columns();
};

// A bundle that every player needs.
struct BundleDownloadInfoCSVData {
  int Index = 0;
  std::string DownloadBundleName;

  static CSVColumns<BundleDownloadInfoCSVData> Columns();
};

// A device that is shown test advertisements.
struct TestDeviceCSVData {
  std::string DeviceID;

  static CSVColumns<TestDeviceCSVData> Columns();
};

// The three plain lists of the content server, each empty until AssetBundleManager has downloaded it.
struct DownloadedLists {
  static DownloadedLists& Instance();

  CSVDictionary<std::string, PreferenceCSVData> PreferenceData;
  std::vector<BundleDownloadInfoCSVData> DownloadBundleList;
  std::vector<TestDeviceCSVData> TestDeviceList;
};

}  // namespace Melvo
