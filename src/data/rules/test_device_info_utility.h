#pragma once

#include "content/downloaded_lists.h"

namespace MelvoUtility::TestDeviceInfoUtility {

// The devices that are shown test advertisements; empty until the list is downloaded.
inline const std::vector<Melvo::TestDeviceCSVData>& TestDeviceList() {
  return Melvo::DownloadedLists::Instance().TestDeviceList;
}

}  // namespace MelvoUtility::TestDeviceInfoUtility
