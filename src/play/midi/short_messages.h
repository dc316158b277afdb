#pragma once

#include "play/midi/midi_message.h"

namespace MIDI {

// A message that packs into one integer: the status in the lowest byte, then the two data bytes.
class ShortMessage : public IMidiMessage {
 public:
  static constexpr int StatusMask = 0xFFFF00;
  static constexpr int Data1Mask = 0xFF00FF;
  static constexpr int Data2Mask = 0x00FFFF;
  static constexpr int Data1Shift = 8;
  static constexpr int Data2Shift = 16;
  static constexpr int StatusValueMax = 255;
  static constexpr int DataValueMax = 127;

  static int UnpackStatus(int message) { return message & 0xFF; }
  static int UnpackData1(int message) { return (message >> Data1Shift) & 0xFF; }
  static int UnpackData2(int message) { return (message >> Data2Shift) & 0xFF; }

  int Message() const { return message; }
  int Status() const override { return UnpackStatus(message); }
  int Data1() const { return UnpackData1(message); }
  int Data2() const { return UnpackData2(message); }
  void SetData1(int data1);
  void SetData2(int data2);

 protected:
  void SetStatus(int status);
  void SetPacked(int packed);

 private:
  int message = 0;
};

enum class ChannelCommand {
  NoteOff = 128,
  NoteOn = 144,
  PolyPressure = 160,
  Controller = 176,
  ProgramChange = 192,
  ChannelPressure = 208,
  PitchWheel = 224,
};

// A command for one of the sixteen channels.
class ChannelMessage : public MessageOf<ChannelMessage, ShortMessage> {
 public:
  // Each clears its own field of a packed message.
  static constexpr int ChannelMask = 0xFFFFF0;
  static constexpr int CommandMask = 0xFFFF0F;
  static constexpr int ChannelValueMax = 15;

  explicit ChannelMessage(ChannelCommand command, int channel = 0, int data1 = 0, int data2 = 0);
  explicit ChannelMessage(int message);

  static bool IsChannelMessage(int status);

  ChannelCommand Command() const { return static_cast<ChannelCommand>(Message() & ~CommandMask); }
  void SetCommand(ChannelCommand command);
  int MidiChannel() const { return Message() & ~ChannelMask; }
  void SetMidiChannel(int channel);

  // A note-on with velocity 0 is a note-off; many editors end all their notes that way.
  bool StartsNote() const { return Command() == ChannelCommand::NoteOn && Data2() > 0; }
  bool EndsNote() const {
    return Command() == ChannelCommand::NoteOff || (Command() == ChannelCommand::NoteOn && Data2() == 0);
  }
};

enum class SysCommonType {
  MidiTimeCode = 241,
  SongPositionPointer = 242,
  SongSelect = 243,
  TuneRequest = 246
};

// A message for every receiver, whatever its channel.
class SysCommonMessage : public MessageOf<SysCommonMessage, ShortMessage> {
 public:
  explicit SysCommonMessage(SysCommonType type, int data1 = 0, int data2 = 0);
  explicit SysCommonMessage(int message);

  static bool IsSysCommonMessage(int status);

  SysCommonType Type() const { return static_cast<SysCommonType>(Status()); }
  void SetType(SysCommonType type) { SetStatus(static_cast<int>(type)); }
};

enum class SysRealtimeType {
  Clock = 248,
  Tick = 249,
  Start = 250,
  Continue = 251,
  Stop = 252,
  ActiveSense = 254,
  Reset = 255,
};

// A timing or transport signal, which has no data.
class SysRealtimeMessage : public MessageOf<SysRealtimeMessage, ShortMessage> {
 public:
  explicit SysRealtimeMessage(SysRealtimeType type) { SetType(type); }
  explicit SysRealtimeMessage(int message);

  static bool IsSysRealtimeMessage(int status);

  SysRealtimeType Type() const { return static_cast<SysRealtimeType>(Status()); }
  void SetType(SysRealtimeType type) { SetStatus(static_cast<int>(type)); }
};

}  // namespace MIDI
