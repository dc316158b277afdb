#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "play/midi/midi_message.h"

namespace MIDI {

enum class MetaType {
  SequenceNumber = 0,
  Text = 1,
  Copyright = 2,
  TrackName = 3,
  InstrumentName = 4,
  Lyric = 5,
  Marker = 6,
  CuePoint = 7,
  ProgramName = 8,
  DeviceName = 9,
  EndOfTrack = 47,
  Tempo = 81,
  SmpteOffset = 84,
  TimeSignature = 88,
  KeySignature = 89,
  ProprietaryEvent = 127,
};

// What a file says about its music: tempo, metre, texts, the end of a track.
class MetaMessage : public MessageOf<MetaMessage> {
 public:
  static constexpr int StatusValue = 255;
  static constexpr int DataValueMax = 127;
  static constexpr int Shift = 8;

  // `length` zero bytes.
  MetaMessage(MetaType type, int length);
  MetaMessage(MetaType type, std::span<const std::uint8_t> data);

  static bool IsMetaMessage(int status) { return status == StatusValue; }
  static bool ValidateDataLength(MetaType type, int length);
  // Microseconds per quarter note.
  static int PackTempo(const MetaMessage& message);

  int Status() const override { return StatusValue; }
  MetaType Type() const { return type; }
  int Length() const { return static_cast<int>(data.size()); }
  std::uint8_t operator[](int index) const { return data[CheckIndex(index)]; }
  void Set(int index, int value);

 private:
  int CheckIndex(int index) const;

  MetaType type;
  std::vector<std::uint8_t> data;
};

enum class SysExType { Start = 240, Special = 247 };

// A run of bytes for one make of device.
class SysExMessage : public MessageOf<SysExMessage> {
 public:
  SysExMessage(SysExType type, std::span<const std::uint8_t> data)
      : type(type), data(data.begin(), data.end()) {}

  static bool IsSysExMessage(int status);

  int Status() const override { return static_cast<int>(type); }
  SysExType Type() const { return type; }
  int Length() const { return static_cast<int>(data.size()); }
  std::uint8_t operator[](int index) const { return data[CheckIndex(index)]; }
  void Set(int index, std::uint8_t value) { data[CheckIndex(index)] = value; }
  // The bytes as they are sent: a `Start` message has its status before the data.
  std::string Message() const;

 private:
  int CheckIndex(int index) const;

  SysExType type;
  std::vector<std::uint8_t> data;
};

}  // namespace MIDI
