/*
 * Builds the message of a fault once, in the constructor, with the line number between file and
 * text where one is known, and turns a source that cannot be read into such a fault.
 */
#include "content_tool/pack/pack_error.h"

#include <fmt/format.h>

#include "engine/assets/files.h"

namespace content_tool {

PackError::PackError(const std::filesystem::path& file, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", file.string(), message)) {}

PackError::PackError(const std::filesystem::path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

engine::Bytes ReadSource(const std::filesystem::path& file) {
  std::optional<engine::Bytes> content = engine::ReadFile(file, engine::kAnySize);
  if (!content) throw PackError(file, "cannot be read");
  return std::move(*content);
}

}  // namespace content_tool
