/*
 * Holds the checks and conversions of the MIDI messages that carry a run of bytes. Both
 * MetaMessage constructors go through ValidateDataLength, so a meta message with the wrong length
 * for its type is never built; SysExMessage takes any length.
 */
#include "play/midi/long_messages.h"

#include "play/midi/midi_error.h"

namespace MIDI {

MetaMessage::MetaMessage(MetaType type, int length) : type(type) {
  // Checked before the resize, where a negative length would become a huge unsigned size.
  if (!ValidateDataLength(type, length)) {
    throw ArgumentOutOfRangeError("length", length, "Length out of range for meta message.");
  }
  data.resize(length);
}

MetaMessage::MetaMessage(MetaType type, std::span<const std::uint8_t> data)
    : type(type), data(data.begin(), data.end()) {
  if (!ValidateDataLength(type, Length())) {
    throw ArgumentOutOfRangeError("data", Length(), "Length of data out of range for meta message.");
  }
}

bool MetaMessage::ValidateDataLength(MetaType type, int length) {
  switch (type) {
    case MetaType::SequenceNumber: return length == 2;
    case MetaType::EndOfTrack: return length == 0;
    case MetaType::Tempo: return length == 3;
    case MetaType::SmpteOffset: return length == 5;
    case MetaType::TimeSignature: return length == 4;
    case MetaType::KeySignature: return length == 2;
    default: return length >= 0;
  }
}

int MetaMessage::PackTempo(const MetaMessage& message) {
  if (message.type != MetaType::Tempo) throw ArgumentError("message", "Message is not a tempo meta message");
  int tempo = 0;
  // The first byte is the highest. The bytes 7, 161, 32 give 7, then 7 * 256 + 161 = 1953, then
  // 1953 * 256 + 32 = 500000.
  for (const std::uint8_t byte : message.data) tempo = (tempo << Shift) | byte;
  return tempo;
}

void MetaMessage::Set(int index, int value) {
  CheckIndex(index);
  RequireRange(value, DataValueMax, "value", "Data value for meta message out of range.");
  data[index] = static_cast<std::uint8_t>(value);
}

// With no data the upper limit is -1, so every index throws.
int MetaMessage::CheckIndex(int index) const {
  return RequireRange(index, Length() - 1, "index", "Index into meta message out of range.");
}

bool SysExMessage::IsSysExMessage(int status) {
  return status == static_cast<int>(SysExType::Start) || status == static_cast<int>(SysExType::Special);
}

std::string SysExMessage::Message() const {
  std::string text;
  // A Special message gives its data alone, without its status.
  if (type == SysExType::Start) text.push_back(static_cast<char>(type));
  text.append(data.begin(), data.end());
  return text;
}

int SysExMessage::CheckIndex(int index) const {
  return RequireRange(index, Length() - 1, "index", "Index into system exclusive message out of range.");
}

}  // namespace MIDI
