/*
 * Cuts a text into lines and fields by moving views over it, without copying a character. `Load`
 * takes one line at a time, has `CollectLineData` refill the shared `_lineList`, and hands that
 * list to `callback` before it moves on.
 */
#include "content/csv/csv_loader_base.h"

#include <algorithm>

namespace Melvo {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// Where the quoted field at the start of `line` closes.
std::size_t FindClosingQuote(std::string_view line) {
  const char quote = line.front();
  std::size_t close = line.find(quote, 1);
  // A mark followed by anything but a comma belongs to the field: in `'it's',5` the one before the
  // s is passed over, and the field is `it's`.
  while (close != kNowhere && close + 1 < line.size() && line[close + 1] != ',')
    close = line.find(quote, close + 1);
  return close;
}

}  // namespace

void CSVLoaderBase::Load(std::string_view text, const std::function<void()>& loadedCallback) {
  _lineNumber = 1;
  while (callback && !text.empty()) {
    const std::size_t length =
        std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; }) - text.begin();
    if (length > 0) {
      CollectLineData(text.substr(0, length));
      callback(_lineList);
    }
    // Only LF counts, so a CRLF pair raises the number once: the CR ends the line, and the LF then
    // ends an empty line that is not handed out.
    if (text.substr(length).starts_with('\n')) ++_lineNumber;
    // The last line may lack a line break, so the step is capped at what is left.
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  if (loadedCallback) loadedCallback();
}

void CSVLoaderBase::CollectLineData(std::string_view line) {
  _lineList.clear();
  while (!line.empty()) {
    std::size_t end = 0;
    if (line.front() == '"' || line.front() == '\'') {
      const std::size_t close = FindClosingQuote(line);
      if (close == kNowhere) return;
      _lineList.push_back(line.substr(1, close - 1));
      end = close + 1;
    } else {
      end = std::min(line.find(','), line.size());
      _lineList.push_back(line.substr(0, end));
    }
    line.remove_prefix(std::min(end + 1, line.size()));
  }
}

}  // namespace Melvo
