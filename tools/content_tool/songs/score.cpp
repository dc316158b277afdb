/*
 * Builds a Score by two routes: the notes come from the MIDI that abc2midi makes of the song, the
 * hold length and the events from the "%%zirize" lines of the ABC text itself. NotesOf turns each
 * track into notes on the grid, and ReadScore merges them into one list in order of start. The bar
 * length joins the two routes: it is read from the MIDI and turns the bar numbers of the text into
 * ticks, so it has to be known before ReadDirectives runs.
 */
#include "content_tool/songs/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

#include "content_tool/pack/abc.h"
#include "content_tool/pack/pack_error.h"
#include "play/chart/chart.h"
#include "play/midi/long_messages.h"
#include "play/midi/midi_reader.h"
#include "play/midi/short_messages.h"

namespace content_tool {
namespace {

// abc2midi starts every note a tick late, and each further note of a chord ten ticks after the last.
constexpr int kChordSpread = 10;
// It marks the first beat and the strong beats of a bar with these velocities.
constexpr int kFirstBeatVelocity = 105;
constexpr int kStrongBeatVelocity = 95;
// It lets every note go a little early. Thirty-second notes and their triplets lie on this grid.
constexpr int kGrid = 20;

// Rounds to the nearest grid line, halves upwards: 229 becomes 220, while 230 and 241 become 240.
int Snap(int tick) { return (tick + kGrid / 2) / kGrid * kGrid; }

// Each comparison that holds adds one: 105 gives 2, 95 gives 1 and 80 gives 0.
int AccentOf(int velocity) { return (velocity >= kFirstBeatVelocity) + (velocity >= kStrongBeatVelocity); }

std::vector<ScoreNote> NotesOf(const MIDI::Track& track, int voice) {
  std::vector<ScoreNote> notes;
  // The index of the note that last started on each pitch. An index stays good while the vector
  // grows, which a pointer would not. A note whose end never comes keeps an end equal to its
  // start.
  std::map<int, std::size_t> soundingByPitch;
  int tick = 0;
  int lastOnset = 0;
  for (const MIDI::MidiEvent& event : track) {
    tick += event.Ticks();
    const auto* message = event.As<MIDI::ChannelMessage>();
    if (message && message->StartsNote()) {
      // Measured from the onset before, not from the chord's first, so that a chord of many notes
      // holds together. Onsets at 1, 11 and 21 all start at 0, where Snap alone would give 0, 20
      // and 20.
      const bool joinsChord = !notes.empty() && tick - lastOnset <= kChordSpread;
      const int start = joinsChord ? notes.back().start : Snap(tick);
      soundingByPitch[message->Data1()] = notes.size();
      notes.push_back({voice, message->Data1(), start, start, AccentOf(message->Data2())});
      lastOnset = tick;
    } else if (message && message->EndsNote() && soundingByPitch.contains(message->Data1())) {
      notes[soundingByPitch[message->Data1()]].end = Snap(tick);
    }
  }
  return notes;
}

int TicksPerBar(const MIDI::Track& track) {
  constexpr int kWholeNote = 4 * Melvo::kTicksPerBeat;
  for (const MIDI::MidiEvent& event : track) {
    const auto* meta = event.As<MIDI::MetaMessage>();
    // The beats of a bar, then the beat's note value as a power of two.
    if (meta && meta->Type() == MIDI::MetaType::TimeSignature) return (*meta)[0] * (kWholeNote >> (*meta)[1]);
  }
  // Without a time signature a bar counts as 4/4.
  return kWholeNote;
}

void ReadDirectives(const std::filesystem::path& abcFile, int ticksPerBar, Score& score) {
  std::istringstream text{std::string(engine::AsText(ReadSource(abcFile)))};
  std::string line;
  for (int lineNumber = 1; std::getline(text, line); ++lineNumber) {
    std::istringstream words(line);
    std::string mark;
    std::string name;
    if (!(words >> mark) || mark != "%%zirize") continue;
    words >> name;
    const std::vector<int> numbers(std::istream_iterator<int>(words), {});
    // Reading numbers stops at the first word that is not one. Being at the end of the line then
    // shows that nothing was left over, so "holds 4 x" is refused. The test for emptiness must
    // precede min, which needs at least one number.
    const bool wellFormed = words.eof() && !numbers.empty() && std::ranges::min(numbers) >= 2;

    if (wellFormed && name == "holds" && numbers.size() == 1) {
      score.holdRows = numbers.front();
    } else if (wellFormed && name == "events") {
      // Bars count from 1, so bar 5 starts after four bar lengths. Several such lines add up,
      // whereas a later "holds" replaces an earlier one.
      for (const int bar : numbers) score.eventTicks.push_back((bar - 1) * ticksPerBar);
    } else {
      throw PackError(abcFile, lineNumber,
                      "expected 'holds ROWS' or 'events BAR BAR...', with numbers from 2");
    }
  }
}

}  // namespace

Score ReadScore(const std::filesystem::path& abcFile) {
  MIDI::MidiReader reader;
  if (!reader.ReadMidiBytes(AbcToMidi(abcFile, AbcWarnings::Reject)) || reader.MidiTracks().empty()) {
    throw PackError(abcFile, "abc2midi made no MIDI file");
  }

  Score score;
  for (int voice = 0; const auto& track : reader.MidiTracks()) {
    const std::vector<ScoreNote> notes = NotesOf(*track, voice);
    score.notes.insert(score.notes.end(), notes.begin(), notes.end());
    // A track without notes takes no voice number, so the melody is the first track that has any.
    if (!notes.empty()) ++voice;
  }
  // Being stable, the sort leaves notes of one tick in the order of their voices.
  std::ranges::stable_sort(score.notes, {}, &ScoreNote::start);
  if (score.notes.empty()) throw PackError(abcFile, "the song has no notes");

  const int ticksPerBar = TicksPerBar(*reader.MidiTracks().front());
  for (const ScoreNote& note : score.notes) {
    if (note.pitch < Melvo::kLowestGuitarPitch || note.pitch > Melvo::kHighestGuitarPitch) {
      throw PackError(abcFile, fmt::format("bar {} of voice {} has a note that the guitar cannot play",
                                           note.start / ticksPerBar + 1, note.voice + 1));
    }
  }

  ReadDirectives(abcFile, ticksPerBar, score);
  // Checked after the whole text is read, as the events may be spread over several lines.
  if (score.eventTicks.size() < 2)
    throw PackError(abcFile, "three stars take two events: '%%zirize events BAR BAR'");
  return score;
}

}  // namespace content_tool
