#include "engine/core/console.h"

#include <array>
#include <cstdio>

#include "engine/core/runtime.h"

namespace engine::console {

void Write(Level level, std::string_view line) {
  static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
  Runtime* runtime = Runtime::CurrentOrNull();
  if (!runtime || level >= runtime->Options().echoLevel) {
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
  }
  if (runtime) runtime->consoleLine(level, line);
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
