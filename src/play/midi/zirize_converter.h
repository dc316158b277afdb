#pragma once

#include <array>
#include <string>
#include <vector>

#include "play/chart/chart.h"
#include "play/midi/midi_converter_base.h"
#include "play/midi/note_table.h"

namespace MIDI {

// Turns one MIDI file into a chart. Reserved pitches stand for tiles and markers; the others are the
// samples, each played by the first note of its channel that covers it. Ticks are taken as they are.
class ZirizeConverter : public MidiConverterBase {
 public:
  static constexpr std::array<Note_Table, Melvo::kLaneCount> kLaneKeys{
      Note_Table::F_Minor, Note_Table::G_Minor, Note_Table::A_Minor, Note_Table::B_Minor};
  static constexpr std::array kStartKeys{Note_Table::C_0, Note_Table::D_0};
  static constexpr Note_Table kEventKey = Note_Table::C_Sharp_0;

  // The velocity of a lane note chooses its tile: a tap, then a hold, then a tap again.
  static constexpr int NORMAL_NOTE_VELOCITY_MAX = 49;
  static constexpr int LONG_NOTE_VELOCITY_MAX = 100;
  static constexpr int DOUBLE_NOTE_VELOCITY_MAX = 127;

  ZirizeConverter();

  // False for a rejected file, or when there are `Faults`; the chart then holds all that was sound.
  // `fileName` names the fault log.
  bool ReadMidiFile(const std::filesystem::path& midiPath, const std::string& fileName) override;
  // Writes the chart, making any missing folders. False when it cannot, and the old file is still there.
  bool SaveDate(const std::filesystem::path& savePath) override;

  // The chart as it is saved: notes and their sounds in order of tick.
  Melvo::ZirizeJsonData SortedChart() const;
  const std::vector<std::string>& Faults() const { return _faults; }

  static MelvoUtility::NoteLine GetKey(int keyType);
  static MelvoUtility::NoteType GetType(int velocity);
  static Melvo::FXSound GetFXSound(int keyType, int velocity);
  static int GetVelocityIndex(int velocity);
  static int GetE0VelocityIndex(int velocity);
  static float GetVelocityToVolume(int velocity);

 private:
  void NoteLineEventCallback(const FinishedNote& note);
  void MarkerCallback(const FinishedNote& note, MelvoUtility::NoteType type);
  void NoteSoundEventCallback(const FinishedNote& note);

  void CheckNotes(const std::string& midiPath);
  void PlaceSamples(const std::string& midiPath);
  void AddFault(std::string message);

  Melvo::ZirizeJsonData _zirizeJsonData;
  // The samples that wait for their notes, with ticks from the start of the file.
  std::vector<Melvo::ZirizeSoundInfo> _zirizeSoundInfoList;
  std::vector<std::string> _faults;
};

}  // namespace MIDI
