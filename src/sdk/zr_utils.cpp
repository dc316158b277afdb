/*
 * Writes the SDK's console lines with their secrets withheld, and lays out JSON text for them. The
 * one-line functions share a single helper, while the labelled Log withholds in both of its texts
 * itself.
 */
#include "sdk/zr_utils.h"

#include <cstdint>

#include "sdk/prelude.h"
#include "sdk/secrets.h"

namespace Zumorix::ZRUtils {
namespace {

constexpr int kIndent = 3;

void WriteSafely(console::Level level, std::string_view line) {
  console::Write(level, WithholdSecrets(line));
}

}  // namespace

void Log(std::string_view msg) { WriteSafely(console::Level::Info, msg); }

// Withheld before it is indented: a line break inside a secret would hide it from the search.
void Log(std::string_view msg1, std::string_view jsonString) {
  console::Info("{}\n{}", WithholdSecrets(msg1), ArrangeJSON(WithholdSecrets(jsonString)));
}

void LogWarning(std::string_view msg) { WriteSafely(console::Level::Warning, msg); }

void LogError(std::string_view msg) { WriteSafely(console::Level::Error, msg); }

void LogError(const std::exception& e) { LogError(e.what()); }

// Works in one pass without parsing: {"a":[1,2]} puts "a":[ at three spaces, 1 and 2 at six, ] at
// three and } at none.
std::string ArrangeJSON(std::string_view jsonStr) {
  std::string arranged;
  std::int64_t depth = 0;
  const auto breakLine = [&] {
    // An unmatched closing bracket takes the depth below zero; unclamped, the negative count would
    // become a huge length and append would throw.
    arranged.append(1, '\n').append(std::max<std::int64_t>(depth, 0) * kIndent, ' ');
  };
  for (const char c : jsonStr) {
    const bool opens = c == '{' || c == '[';
    if (c == '}' || c == ']') {
      --depth;
      breakLine();
    }
    arranged += c;
    if (opens) ++depth;
    if (opens || c == ',') breakLine();
  }
  return arranged;
}

}  // namespace Zumorix::ZRUtils
