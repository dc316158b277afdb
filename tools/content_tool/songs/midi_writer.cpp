/*
 * Writes notes as a Standard MIDI File, with one chunk for each track. A track's notes are split
 * into start and end events, sorted by tick, and stored with the distance from the event before. A
 * chunk's content is built in its own buffer first, because its length stands ahead of it.
 */
#include "content_tool/songs/midi_writer.h"

#include <algorithm>

#include "play/chart/chart.h"
#include "play/midi/long_messages.h"
#include "play/midi/short_messages.h"

namespace content_tool {
namespace {

using engine::Bytes;
using MIDI::ChannelCommand;
using MIDI::ChannelMessage;

void PutBytes(Bytes& out, std::initializer_list<int> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void PutBigEndian(Bytes& out, std::size_t value, int byteCount) {
  while (byteCount-- > 0) out.push_back((value >> (8 * byteCount)) & 0xFF);
}

// Seven bits go to a byte, highest first, with the top bit set on all but the last: 480 becomes
// 0x83 0x60. The value must lie from 0 to 0x0FFFFFFF, which fills four bytes.
void PutVariableLength(Bytes& out, int value) {
  for (int shift = 21; shift > 0; shift -= 7) {
    if (value >> shift) out.push_back(0x80 | ((value >> shift) & 0x7F));
  }
  out.push_back(value & 0x7F);
}

void PutChunk(Bytes& out, std::string_view type, const Bytes& content) {
  std::ranges::copy(type, std::back_inserter(out));
  PutBigEndian(out, content.size(), 4);
  out.insert(out.end(), content.begin(), content.end());
}

// Each note must end after it starts: at equal ticks the sort puts ends first.
Bytes TrackContent(const MidiTrack& notes) {
  struct Timed {
    int tick;
    ChannelMessage message;
  };
  std::vector<Timed> events;
  for (const MidiNote& note : notes) {
    events.push_back(
        {note.start, ChannelMessage(ChannelCommand::NoteOn, note.channel, note.pitch, note.velocity)});
    events.push_back({note.end, ChannelMessage(ChannelCommand::NoteOff, note.channel, note.pitch)});
  }
  // A repeated note ends before it starts again.
  std::ranges::stable_sort(
      events, {}, [](const Timed& event) { return std::pair(event.tick, event.message.StartsNote()); });

  Bytes content;
  // `written` is the tick of the last event stored, so a further event at the same tick gets a
  // distance of 0.
  for (int written = 0; const auto& [tick, message] : events) {
    PutVariableLength(content, tick - written);
    PutBytes(content, {message.Status(), message.Data1(), message.Data2()});
    written = tick;
  }
  PutBytes(content, {0, MIDI::MetaMessage::StatusValue, static_cast<int>(MIDI::MetaType::EndOfTrack), 0});
  return content;
}

}  // namespace

Bytes WriteMidi(const std::vector<MidiTrack>& tracks) {
  constexpr int kSimultaneousTracks = 1;
  Bytes header;
  PutBigEndian(header, kSimultaneousTracks, 2);
  PutBigEndian(header, tracks.size(), 2);
  // This is the number of ticks in a quarter note, so chart ticks go into the file unscaled.
  PutBigEndian(header, Melvo::kTicksPerBeat, 2);

  Bytes file;
  PutChunk(file, "MThd", header);
  for (const MidiTrack& track : tracks) PutChunk(file, "MTrk", TrackContent(track));
  return file;
}

}  // namespace content_tool
