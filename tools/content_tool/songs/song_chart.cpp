#include "content_tool/songs/song_chart.h"

#include <array>

#include "content_tool/pack/pack_error.h"
#include "content_tool/pack/program.h"
#include "content_tool/songs/chart_command.h"
#include "content_tool/songs/midi_writer.h"
#include "content_tool/songs/tile_row.h"
#include "engine/assets/files.h"
#include "play/midi/zirize_converter.h"

namespace content_tool {
namespace {

using Melvo::kTicksPerRow;
using MIDI::ZirizeConverter;

constexpr int kPlayChannel = 0;
// On the channel of the samples, an event note would take those that start within it.
constexpr int kMarkerChannel = 1;

// By accent. The melody plays three layers at their full volume, the accompaniment the softest, turned down.
constexpr std::array kMelodyVelocities{100, 110, 120};
constexpr std::array kAccompanimentVelocities{52, 58, 64};
// A marker's sample is loaded but never heard; at this velocity an event note has none.
constexpr int kMarkerVelocity = 1;

MidiNote Marker(MIDI::Note_Table key, int tick) {
  return {kMarkerChannel, static_cast<int>(key), kMarkerVelocity, tick, tick + kTicksPerRow};
}

MidiTrack MarkerTrack(const Score& score, int shift) {
  MidiTrack track{Marker(ZirizeConverter::kStartKeys.front(), 0)};
  for (const int tick : score.eventTicks) track.push_back(Marker(ZirizeConverter::kEventKey, tick + shift));
  return track;
}

MidiTrack TileTrack(const std::vector<TileRow>& rows, int shift) {
  MidiTrack track;
  for (const TileRow& row : rows) {
    const int velocity =
        row.IsHold() ? ZirizeConverter::LONG_NOTE_VELOCITY_MAX : ZirizeConverter::NORMAL_NOTE_VELOCITY_MAX;
    for (int lane = 0; lane < Melvo::kLaneCount; ++lane) {
      const int pitch = static_cast<int>(ZirizeConverter::kLaneKeys[lane]);
      if (row.lanes[lane])
        track.push_back({kPlayChannel, pitch, velocity, row.start + shift, row.end + shift});
    }
  }
  return track;
}

// The converter follows one note of a pitch at a time, so voices that meet need tracks of their own.
void AddVoiceTracks(const Score& score, int shift, std::vector<MidiTrack>& tracks) {
  const std::size_t first = tracks.size();
  for (const ScoreNote& note : score.notes) {
    tracks.resize(std::max(tracks.size(), first + note.voice + 1));
    const int velocity = (note.IsMelody() ? kMelodyVelocities : kAccompanimentVelocities)[note.accent];
    tracks[first + note.voice].push_back(
        {kPlayChannel, note.pitch, velocity, note.start + shift, note.end + shift});
  }
}

}  // namespace

Melvo::ZirizeJsonData MakeSongChart(const std::filesystem::path& abcFile) {
  const Score score = ReadScore(abcFile);
  std::vector<TileRow> rows = CutIntoRows(score);
  ChooseLanes(rows);
  for (const int tick : score.eventTicks) {
    if (tick <= rows.front().start || tick >= rows.back().start) {
      throw PackError(abcFile, "an event must lie between the first tile and the last");
    }
  }

  const int shift = kTicksPerRow - rows.front().start;
  // Notes of one tick keep the order in which the converter makes them, track after track. An event after
  // the tiles of its row lets the count of points still needed for a star take in the row that earns it.
  std::vector<MidiTrack> tracks{TileTrack(rows, shift), MarkerTrack(score, shift)};
  AddVoiceTracks(score, shift, tracks);

  const TemporaryFolder folder;
  const auto midiFile = folder.Path() / abcFile.filename().replace_extension(".mid");
  try {
    const std::error_code error = engine::FileReplacer{.sync = false}.Replace(midiFile, WriteMidi(tracks));
    if (error) throw std::system_error(error, midiFile.string());
    return ConvertMidiFile(midiFile);
  } catch (const std::exception& error) {
    throw PackError(abcFile, error.what());
  }
}

}  // namespace content_tool
