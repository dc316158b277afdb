/*
 * Converts a MIDI file into a chart, in memory or to a file. Both functions make a temporary
 * Conversion, whose constructor reads and checks the whole file and throws for any fault, so Chart
 * and Save are reached with a playable chart only. The converter runs with an engine runtime,
 * which the constructor creates if there is none yet.
 */
#include "content_tool/songs/chart_command.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "content_tool/pack/program.h"
#include "engine/core/runtime.h"
#include "engine/host/headless_host.h"
#include "play/chart/chart_check.h"
#include "play/midi/zirize_converter.h"

namespace content_tool {

const char kChartHelp[] =
    R"(A quarter note is 480 ticks, whatever the file's header says; a row of tiles is 240.

Pitches (middle C is 60; all others are ignored):
  17 19 21 23     a tile on lane 1, 2, 3, 4: a hold at velocity 50 to 100, otherwise a tap
  24 26           the start note, which must come first
  25              an event point, which must not come last; give it a channel without samples, and a
                  track after the tiles', so that it follows the tiles of its row
  28 29 31 33 35  muted strums and taps on the body
  40 to 84        guitar notes; the velocity chooses their layer and volume

A strum or guitar note is played by the tile of its own channel within which it starts.)";

namespace {

// The converter, on a runtime that keeps its running commentary off the terminal.
class Conversion {
 public:
  explicit Conversion(const std::filesystem::path& midiFile) {
    // A runtime that is already there is used as it is, with its own log folder and echo level.
    if (!engine::Runtime::CurrentOrNull()) {
      runtime_.emplace(host_, engine::RuntimeOptions{.dataDir = logFolder_.Path(),
                                                     .resourceDir = {},
                                                     .echoLevel = engine::console::Level::Exception});
    }
    if (!converter_.ReadMidiFile(midiFile, midiFile.stem().string())) {
      if (converter_.Faults().empty()) throw std::runtime_error("not a Standard MIDI File");
      throw std::runtime_error(fmt::format("a note has no length, or a sample has no tile:\n  {}",
                                           fmt::join(converter_.Faults(), "\n  ")));
    }
    // This comes before any Save, so an unplayable chart cannot replace an existing file.
    if (const auto reason = WhyUnplayable(Chart())) throw std::runtime_error(*reason);
  }

  Melvo::ZirizeJsonData Chart() const { return converter_.SortedChart(); }

  void Save(const std::filesystem::path& chartFile) {
    if (!converter_.SaveDate(chartFile)) throw std::runtime_error(converter_.Faults().back());
  }

 private:
  // Members are destroyed in reverse order: the converter goes before the runtime, the runtime
  // before the host it was given, and the log folder last, after the runtime that was pointed at
  // it.
  TemporaryFolder logFolder_;
  engine::HeadlessHost host_;
  std::optional<engine::Runtime> runtime_;
  MIDI::ZirizeConverter converter_;
};

}  // namespace

Melvo::ZirizeJsonData ConvertMidiFile(const std::filesystem::path& midiFile) {
  return Conversion(midiFile).Chart();
}

void RunChartCommand(const std::filesystem::path& midiFile, const std::filesystem::path& chartFile) {
  Conversion(midiFile).Save(chartFile);
}

}  // namespace content_tool
