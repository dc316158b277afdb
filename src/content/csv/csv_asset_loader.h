#pragma once

#include <memory>
#include <string>

#include "content/csv/csv_loader_base.h"

namespace Melvo {

// Where a table's text comes from.
struct CSVSource {
  std::string path;
  std::string bundleName;
  // The text arrives in a later frame. Built-in resources are always read at once.
  bool async = false;
  // An asset, not a file of the device.
  bool resource = false;
  // The asset is in `bundleName`, not built in.
  bool isBundle = false;
  std::function<void()> loadedCallback;
};

// A loader that fetches its own text. For an asynchronous source it must be owned by a shared pointer,
// through which the load keeps it alive.
class CSVAssetLoader : public CSVLoaderBase, public std::enable_shared_from_this<CSVAssetLoader> {
 public:
  // A missing file or built-in resource throws DataParserException. A missing bundle, or an asset missing
  // from it, loads nothing and does not call back.
  void LoadPath(const CSVSource& source);
};

}  // namespace Melvo
