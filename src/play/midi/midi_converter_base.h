#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "play/midi/midi_reader.h"

namespace MIDI {

// A note from its note-on to its note-off, in ticks from the start of its track.
struct FinishedNote {
  int channel = 0;
  int keyType = 0;  // the pitch
  int startVelocity = 0;
  int endVelocity = 0;
  int startPos = 0;
  int endPos = 0;
};

using NoteEventCallback = std::function<void(const FinishedNote&)>;
using ControllerEventCallback = std::function<void(int pos, int data1, int data2)>;

// Pairs the note-ons and note-offs of a file, and hands each note to the handler of its pitch.
class MidiConverterBase {
 public:
  MidiConverterBase() = default;
  MidiConverterBase(const MidiConverterBase&) = delete;
  virtual ~MidiConverterBase() = default;

  // False when the header is rejected. What the reader throws passes through.
  virtual bool ReadMidiFile(const std::filesystem::path& midiPath, const std::string& fileName);
  virtual bool SaveDate(const std::filesystem::path& /*savePath*/) { return false; }

  // Watches a pitch. It keeps the first handler that it is given.
  void AddCheckList(int note, NoteEventCallback eventCallback);
  bool IsEnableNote(int note) const { return _noteCheckList.contains(note); }

  ControllerEventCallback ControllerCallback;

 private:
  struct MidiEventInfo {
    int Channel;
    int Pos;
    int Velocity;
  };

  void ConvertEvent();
  void Convert(const ChannelMessage& message, int pos);
  void SetOnNoteInfo(int channel, int pitch, int velocity, int pos);
  const MidiEventInfo* GetOnNoteInfo(int pitch) const;
  void SetOffNoteInfo(int pitch, int velocity, int pos) const;

  std::map<int, NoteEventCallback> _noteCheckList;
  // The last note-on of each watched pitch, whatever its channel or track.
  std::map<int, MidiEventInfo> _onNoteInfo;
  MidiReader _midiReader;
};

}  // namespace MIDI
