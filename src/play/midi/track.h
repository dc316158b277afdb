#pragma once

#include <memory>
#include <vector>

#include "play/midi/midi_message.h"

namespace MIDI {

// A message, which may be absent, and the ticks since the event before it. Copies share the message.
class MidiEvent {
 public:
  MidiEvent(std::shared_ptr<IMidiMessage> message, int ticks) : message(std::move(message)), ticks(ticks) {}

  const std::shared_ptr<IMidiMessage>& Message() const { return message; }
  void SetMessage(std::shared_ptr<IMidiMessage> value) { message = std::move(value); }
  int Ticks() const { return ticks; }
  void SetTicks(int value);
  MidiEvent Clone() const { return {message ? message->Clone() : nullptr, ticks}; }

  // The message if it is a `T`, else null.
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(message.get());
  }

  bool operator==(const MidiEvent&) const = default;

 private:
  std::shared_ptr<IMidiMessage> message;
  int ticks;
};

// Events in order of time. Every change raises the version, by which a sequence sees it.
class Track {
 public:
  Track() = default;
  // A copy has messages of its own.
  Track(const Track& other);
  Track(Track&&) = default;
  Track& operator=(Track&&) = default;
  Track Clone() const { return *this; }

  // Both tracks' events in order of time, A's first where they coincide. Of the two last events, which
  // end the tracks, only that of the track that plays longer is kept.
  static Track Merge(const Track& trackA, const Track& trackB);

  void Add(MidiEvent event);
  void Insert(int index, MidiEvent event);
  void Remove(const MidiEvent& event);
  void RemoveAt(int index);
  void Replace(int index, MidiEvent event);
  // Moves an event, and with it all that follow.
  void Slide(int index, int slideAmount);

  const MidiEvent& operator[](int index) const { return MidiEvents.at(index); }
  int Count() const { return static_cast<int>(MidiEvents.size()); }
  auto begin() const { return MidiEvents.begin(); }
  auto end() const { return MidiEvents.end(); }
  int GetLength() const;

  bool Mute() const { return mute; }
  void SetMute(bool value);
  bool Solo() const { return solo; }
  void SetSolo(bool value);
  int Version() const { return version; }

 private:
  int CheckIndex(int index) const;

  std::vector<MidiEvent> MidiEvents;
  bool mute = false;
  bool solo = false;
  int version = 0;
};

}  // namespace MIDI
