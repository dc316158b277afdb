#include "content_tool/pack/abc.h"

#include <fmt/format.h>

#include <sstream>

#include "content_tool/pack/pack_error.h"
#include "content_tool/pack/program.h"

namespace content_tool {

engine::Bytes AbcToMidi(const std::filesystem::path& abcFile) {
  const TemporaryFolder folder;
  const auto midi = folder.Path() / "score.mid";
  const ProgramResult result = RunProgram({"abc2midi", std::filesystem::absolute(abcFile), "-o", midi});

  // abc2midi reports faults among its ordinary output, and still succeeds. A bar of the wrong length is
  // only a warning to it.
  std::istringstream report{std::string(engine::AsText(result.output))};
  for (std::string line; std::getline(report, line);) {
    if (line.starts_with("Error") || line.starts_with("Warning")) throw PackError(abcFile, line);
  }
  if (!result.succeeded) throw PackError(abcFile, fmt::format("abc2midi failed: {}{}", report.str(), result.errors));
  return ReadSource(midi);
}

}  // namespace content_tool
