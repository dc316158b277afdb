/*
 * Lets abc2midi write into a temporary folder, searches its report for faults, and reads the
 * result back while the folder still exists.
 */
#include "content_tool/pack/abc.h"

#include <fmt/format.h>

#include <sstream>

#include "content_tool/pack/pack_error.h"
#include "content_tool/pack/program.h"

namespace content_tool {

engine::Bytes AbcToMidi(const std::filesystem::path& abcFile, AbcWarnings warnings) {
  const TemporaryFolder folder;
  const auto midi = folder.Path() / "score.mid";
  const ProgramResult result = RunProgram({"abc2midi", std::filesystem::absolute(abcFile), "-o", midi});

  // abc2midi reports faults among its ordinary output, and still succeeds.
  std::istringstream report{std::string(engine::AsText(result.output))};
  for (std::string line; std::getline(report, line);) {
    // An "Error" line throws in either mode, a "Warning" only under Reject. The exit status is
    // checked afterwards, so that a single telling line is preferred to the whole report.
    const bool rejected = warnings == AbcWarnings::Reject && line.starts_with("Warning");
    if (rejected || line.starts_with("Error")) throw PackError(abcFile, line);
  }
  if (!result.succeeded)
    throw PackError(abcFile, fmt::format("abc2midi failed: {}{}", report.str(), result.errors));
  return ReadSource(midi);
}

}  // namespace content_tool
