/*
 * Packs short MIDI messages into one integer and checks each field on its way in. The setters of
 * the base class clear one byte and fill it again, and the channel, common and realtime classes
 * build on them. Their constructors from an integer test the status first and throw if it belongs
 * to another class.
 */
#include "play/midi/short_messages.h"

#include "play/midi/midi_error.h"

namespace MIDI {

void ShortMessage::SetStatus(int status) {
  RequireRange(status, StatusValueMax, "status", "Status value out of range.");
  // The mask clears the status byte and keeps both data bytes. Note-on for channel 3 with pitch 60
  // and velocity 100 packs to 0x643C93.
  message = (message & StatusMask) | status;
}

void ShortMessage::SetData1(int data1) {
  RequireRange(data1, DataValueMax, "data1", "First data byte for short message out of range.");
  message = (message & Data1Mask) | (data1 << Data1Shift);
}

void ShortMessage::SetData2(int data2) {
  RequireRange(data2, DataValueMax, "data2", "Second data byte for short message out of range.");
  message = (message & Data2Mask) | (data2 << Data2Shift);
}

// Goes through the setters so that their ranges apply: unpacking lets a data byte reach 255, but
// above 127 it is refused.
void ShortMessage::SetPacked(int packed) {
  SetStatus(UnpackStatus(packed));
  SetData1(UnpackData1(packed));
  SetData2(UnpackData2(packed));
}

ChannelMessage::ChannelMessage(ChannelCommand command, int channel, int data1, int data2) {
  SetCommand(command);
  SetMidiChannel(channel);
  SetData1(data1);
  SetData2(data2);
}

ChannelMessage::ChannelMessage(int message) {
  if (!IsChannelMessage(UnpackStatus(message))) {
    throw ArgumentError("message", "Message is not a channel message.");
  }
  SetPacked(message);
}

bool ChannelMessage::IsChannelMessage(int status) {
  // Covers 128 to 239, the last being a pitch wheel on channel 15.
  return status >= static_cast<int>(ChannelCommand::NoteOff) &&
         status <= static_cast<int>(ChannelCommand::PitchWheel) + ChannelValueMax;
}

void ChannelMessage::SetCommand(ChannelCommand command) {
  // The command and the channel share the status byte, so each setter reads the other half back
  // and combines the two.
  SetStatus(static_cast<int>(command) | MidiChannel());
}

void ChannelMessage::SetMidiChannel(int channel) {
  RequireRange(channel, ChannelValueMax, "MidiChannel", "MIDI channel out of range.");
  SetStatus(static_cast<int>(Command()) | channel);
}

SysCommonMessage::SysCommonMessage(SysCommonType type, int data1, int data2) {
  SetType(type);
  SetData1(data1);
  SetData2(data2);
}

SysCommonMessage::SysCommonMessage(int message) {
  if (!IsSysCommonMessage(UnpackStatus(message))) {
    throw ArgumentError("message", "Message is not a system common message.");
  }
  SetPacked(message);
}

bool SysCommonMessage::IsSysCommonMessage(int status) {
  using enum SysCommonType;
  const auto type = static_cast<SysCommonType>(status);
  // 244 and 245 lie between these and are refused.
  return (type >= MidiTimeCode && type <= SongSelect) || type == TuneRequest;
}

SysRealtimeMessage::SysRealtimeMessage(int message) {
  // The whole integer is tested, not just its lowest byte, so one with data bits set is refused.
  if (!IsSysRealtimeMessage(message))
    throw ArgumentError("message", "Message is not a system realtime message.");
  SetStatus(message);
}

bool SysRealtimeMessage::IsSysRealtimeMessage(int status) {
  using enum SysRealtimeType;
  const auto type = static_cast<SysRealtimeType>(status);
  return (type >= Clock && type <= Stop) || type == ActiveSense || type == Reset;
}

}  // namespace MIDI
