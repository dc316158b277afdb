#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Melvo {

// A table that cannot be found, or that breaks a rule of the format.
class DataParserException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fields of one line. They point into the text, and last for the call that is given them.
using CSVFields = std::span<const std::string_view>;
using CSVParserCallback = std::function<void(CSVFields data)>;

// Cuts a text into lines, at every CR and LF, and lines into fields, at commas.
//
// A field that starts with ' or " is quoted: it ends where that mark is followed by a comma or by the line's
// end, and is dropped if that never happens. There are no escapes, nothing is trimmed, and a comma at the end
// of a line starts no further field.
class CSVLoaderBase {
 public:
  virtual ~CSVLoaderBase() = default;

  // Hands every line that is not empty to `callback`, then calls `loadedCallback`. Either may be absent.
  void Load(std::string_view text, const std::function<void()>& loadedCallback = {});

  // The line being handed out, counted from 1 as an editor does; after a failure, the line that failed.
  int LineNumber() const { return _lineNumber; }

  CSVParserCallback callback;

 private:
  void CollectLineData(std::string_view line);

  std::vector<std::string_view> _lineList;
  int _lineNumber = 0;
};

}  // namespace Melvo
