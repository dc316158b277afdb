/*
 * Sends developer log lines to the standard error stream and to the runtime's listeners. Write
 * escapes just the echoed copy through OneLine; the event gets the line as it came.
 */
#include "engine/core/console.h"

#include <array>
#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/graphics/text/utf8.h"

namespace engine::console {

void Write(Level level, std::string_view line) {
  static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
  Runtime* runtime = Runtime::CurrentOrNull();
  // Without a runtime there is no echo level to ask, so every line is shown.
  if (!runtime || level >= runtime->Options().echoLevel) {
    const std::string shown = OneLine(line);
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], shown.c_str());
  }
  if (runtime) runtime->consoleLine(level, line);
}

std::string OneLine(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string line;
  line.reserve(text.size());
  while (!text.empty()) {
    const std::string_view whole = text;
    const char32_t code = PopCodePoint(text);
    const std::string_view character = whole.substr(0, whole.size() - text.size());
    // The decoder's 0xFFFD can also be a genuine replacement character in the text; its bytes tell
    // the two apart.
    const bool malformed = code == 0xFFFD && character != kReplacement;
    if (code == '\n') {
      line += ' ';
    } else if (malformed || code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      // Escapes byte by byte: a tab gives \x09, and U+0085 gives \xC2\x85.
      for (const char byte : character) line += fmt::format("\\x{:02X}", static_cast<unsigned char>(byte));
    } else {
      line += character;
    }
  }
  return line;
}

void Exception(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    Write(Level::Exception, known.what());
  } catch (...) {
    Write(Level::Exception, "unknown exception");
  }
}

}  // namespace engine::console
