/*
 * Reads a whole MIDI file, then walks its tracks one after another and turns channel messages into
 * callbacks. Handlers must be added before ReadMidiFile, because notes of unwatched pitches are
 * dropped as they are met.
 */
#include "play/midi/midi_converter_base.h"

#include "play/midi/short_messages.h"

namespace MIDI {

bool MidiConverterBase::ReadMidiFile(const std::filesystem::path& midiPath, const std::string& /*fileName*/) {
  if (!_midiReader.ReadMidiFile(midiPath)) return false;
  ConvertEvent();
  return true;
}

void MidiConverterBase::AddCheckList(int note, NoteEventCallback eventCallback) {
  _noteCheckList.try_emplace(note, std::move(eventCallback));
}

void MidiConverterBase::ConvertEvent() {
  for (const auto& track : _midiReader.MidiTracks()) {
    // Event ticks count from the event before, and each track starts again at 0. Ticks of 96 and
    // 48 put the second event at 144.
    int pos = 0;
    for (const MidiEvent& event : *track) {
      pos += event.Ticks();
      if (const auto* message = event.As<ChannelMessage>()) Convert(*message, pos);
    }
  }
}

void MidiConverterBase::Convert(const ChannelMessage& message, int pos) {
  if (message.StartsNote()) {
    SetOnNoteInfo(message.MidiChannel(), message.Data1(), message.Data2(), pos);
  } else if (message.EndsNote()) {
    SetOffNoteInfo(message.Data1(), message.Data2(), pos);
  } else if (message.Command() == ChannelCommand::Controller && ControllerCallback) {
    ControllerCallback(pos, message.Data1(), message.Data2());
  }
}

void MidiConverterBase::SetOnNoteInfo(int channel, int pitch, int velocity, int pos) {
  // A second note-on of the same pitch replaces the first.
  if (IsEnableNote(pitch)) _onNoteInfo[pitch] = {channel, pos, velocity};
}

const MidiConverterBase::MidiEventInfo* MidiConverterBase::GetOnNoteInfo(int pitch) const {
  const auto found = _onNoteInfo.find(pitch);
  return found == _onNoteInfo.end() ? nullptr : &found->second;
}

void MidiConverterBase::SetOffNoteInfo(int pitch, int velocity, int pos) const {
  if (const MidiEventInfo* on = GetOnNoteInfo(pitch)) {
    // The lookup cannot fail: only watched pitches enter _onNoteInfo, and handlers are not
    // removed.
    _noteCheckList.at(pitch)({on->Channel, pitch, on->Velocity, velocity, on->Pos, pos});
  }
}

}  // namespace MIDI
