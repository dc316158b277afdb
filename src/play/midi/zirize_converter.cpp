/*
 * Builds a chart from the finished notes of a MIDI file. The constructor registers a callback for
 * each pitch in use; tiles and markers go straight into the chart, while samples wait in a list.
 * Once the file is read, `CheckNotes` looks for notes without length and `PlaceSamples` hands each
 * waiting sample to a note that covers it. Both collect faults instead of stopping, so one run
 * reports them all. `SaveDate` writes a sorted copy of the chart.
 */
#include "play/midi/zirize_converter.h"

#include <algorithm>
#include <span>

#include "app/log/log_system.h"
#include "engine/assets/files.h"
#include "engine/core/console.h"
#include "play/chart/chart_json.h"

namespace MIDI {
namespace {

using Melvo::FXSound;
using Melvo::ZirizeNoteInfo;
using Melvo::ZirizeSoundInfo;
using MelvoUtility::NoteLine;
using MelvoUtility::NoteType;

// Within a sample's layer, the velocity also gives the volume: by these sets, or else by its place in a band.
constexpr std::array PERCENT60_VOLUME_VALUE{121, 124};
constexpr std::array PERCENT80_VOLUME_VALUE{81, 83, 85, 87, 89, 122, 125};
constexpr std::array PERCENT100_VOLUME_VALUE{82, 84, 86, 88, 90, 123, 126, 127};
// The tops of three bands, each rising to full volume: up to 100, 101 to 110 and 111 to 120.
constexpr std::array VELOCITY_VOLUME_VALUE{100, 110, 120};

bool Holds(std::span<const int> set, int value) { return std::ranges::find(set, value) != set.end(); }

// Finds the first top that is not below the velocity, so the tops must ascend. With tops 50 and
// 100, velocity 50 gives layer 0 and 51 gives layer 1; 101 is above them all and falls back to 0.
int LayerOf(std::span<const int> layerTops, int velocity) {
  const auto top = std::ranges::lower_bound(layerTops, velocity);
  return top == layerTops.end() ? 0 : static_cast<int>(top - layerTops.begin());
}

// Relies on the layers of a sample being consecutive values of `FXSound`, lowest first.
FXSound Layer(FXSound lowest, int layer) { return FXSound{static_cast<int>(lowest) + layer}; }

ZirizeNoteInfo NoteOf(const FinishedNote& note, NoteType type) {
  return {.Channel = note.channel, .NoteType = type, .StartTick = note.startPos, .EndTick = note.endPos};
}

ZirizeSoundInfo SoundOf(const FinishedNote& note) {
  return {.Channel = note.channel,
          .Sound = ZirizeConverter::GetFXSound(note.keyType, note.startVelocity),
          .StartTick = note.startPos,
          .EndTick = note.endPos,
          .Volume = ZirizeConverter::GetVelocityToVolume(note.startVelocity)};
}

// Makes the ticks of the sound relative to its note: for a note at 480, a sound from 600 to 720 is
// stored as 120 to 240. The sound is passed by value, so the caller's keeps its ticks from the
// start of the file.
void Attach(ZirizeSoundInfo sound, ZirizeNoteInfo& note) {
  sound.StartTick -= note.StartTick;
  sound.EndTick -= note.StartTick;
  note.SoundInfoList.push_back(sound);
}

}  // namespace

ZirizeConverter::ZirizeConverter() {
  using enum Note_Table;
  // The callbacks capture `this`, so they are tied to this very object.
  const NoteEventCallback tile = [this](const auto& note) { NoteLineEventCallback(note); };
  const NoteEventCallback start = [this](const auto& note) { MarkerCallback(note, NoteType::Start); };
  const NoteEventCallback event = [this](const auto& note) { MarkerCallback(note, NoteType::Event); };
  const NoteEventCallback sample = [this](const auto& note) { NoteSoundEventCallback(note); };

  for (const Note_Table key : kLaneKeys) AddCheckList(static_cast<int>(key), tile);
  for (const Note_Table key : kStartKeys) AddCheckList(static_cast<int>(key), start);
  AddCheckList(static_cast<int>(kEventKey), event);
  // C_0, D_0 and C_Sharp_0 are left out because they are markers, which bring their own sound.
  for (const Note_Table key : {E_0, F_0, G_0, A_0, B_0}) AddCheckList(static_cast<int>(key), sample);
  for (int pitch = Melvo::kLowestGuitarPitch; pitch <= Melvo::kHighestGuitarPitch; ++pitch) {
    AddCheckList(pitch, sample);
  }
}

bool ZirizeConverter::ReadMidiFile(const std::filesystem::path& midiPath, const std::string& fileName) {
  // The callbacks append to these lists, so leftovers of an earlier file would mix with the new
  // one.
  _zirizeJsonData.Clear();
  _zirizeSoundInfoList.clear();
  _faults.clear();
  if (!MidiConverterBase::ReadMidiFile(midiPath, fileName)) return false;

  CheckNotes(midiPath.string());
  // Has to wait for the whole file, as a sample can only be matched once the list of notes is
  // complete.
  PlaceSamples(midiPath.string());
  if (_faults.empty()) return true;
  const Melvo::LogSystem faultLog(fileName + ".txt", "");
  return false;
}

bool ZirizeConverter::SaveDate(const std::filesystem::path& savePath) {
  const std::error_code error = engine::ReplaceFile(savePath, engine::AsBytes(ChartToJson(SortedChart())));
  // The fault joins those of the last read and stays until `ReadMidiFile` clears the list.
  if (error) AddFault(fmt::format("cannot write {}: {}", savePath.string(), error.message()));
  return !error;
}

Melvo::ZirizeJsonData ZirizeConverter::SortedChart() const {
  Melvo::ZirizeJsonData chart = _zirizeJsonData;
  // Stable, so notes on the same tick keep the order in which they were added. Only the copy is
  // sorted.
  std::ranges::stable_sort(chart.ZirizeNoteList, {}, &ZirizeNoteInfo::StartTick);
  for (ZirizeNoteInfo& note : chart.ZirizeNoteList) {
    std::ranges::stable_sort(note.SoundInfoList, {}, &ZirizeSoundInfo::StartTick);
  }
  return chart;
}

NoteLine ZirizeConverter::GetKey(int keyType) {
  const auto key = std::ranges::find(kLaneKeys, static_cast<Note_Table>(keyType));
  // The position in `kLaneKeys` plus one is the line, so F_Minor gives 1 and B_Minor 4. The order
  // of that array therefore decides the lanes.
  return key == kLaneKeys.end() ? NoteLine::None : static_cast<NoteLine>(key - kLaneKeys.begin() + 1);
}

NoteType ZirizeConverter::GetType(int velocity) {
  if (velocity <= NORMAL_NOTE_VELOCITY_MAX) return NoteType::Normal;
  if (velocity <= LONG_NOTE_VELOCITY_MAX) return NoteType::Long;
  return velocity <= DOUBLE_NOTE_VELOCITY_MAX ? NoteType::Normal : NoteType::None;
}

FXSound ZirizeConverter::GetFXSound(int keyType, int velocity) {
  switch (static_cast<Note_Table>(keyType)) {
    case Note_Table::C_0: return FXSound::C0;
    case Note_Table::D_0: return FXSound::D0;
    case Note_Table::E_0: return Layer(FXSound::E0_100, GetE0VelocityIndex(velocity));
    case Note_Table::F_0: return FXSound::F0;
    case Note_Table::G_0: return FXSound::G0;
    case Note_Table::A_0: return FXSound::A0;
    case Note_Table::B_0: return FXSound::B0;
    default: break;
  }
  // The same inclusive range for which the constructor registers the sample callback.
  const bool pitched = keyType >= Melvo::kLowestGuitarPitch && keyType <= Melvo::kHighestGuitarPitch;
  return Layer(pitched ? Melvo::PitchedSample(keyType, 0) : FXSound::None, GetVelocityIndex(velocity));
}

int ZirizeConverter::GetVelocityIndex(int velocity) { return LayerOf(Melvo::kVelocityLayerTops, velocity); }

int ZirizeConverter::GetE0VelocityIndex(int velocity) {
  return LayerOf(Melvo::kE0VelocityLayerTops, velocity);
}

float ZirizeConverter::GetVelocityToVolume(int velocity) {
  // The sets come before the bands and override them: 85 gives 0.8, not 0.85. Between them they
  // hold every velocity from 81 to 90 and from 121 to 127.
  if (Holds(PERCENT60_VOLUME_VALUE, velocity)) return 0.6f;
  if (Holds(PERCENT80_VOLUME_VALUE, velocity)) return 0.8f;
  if (Holds(PERCENT100_VOLUME_VALUE, velocity)) return 1;
  int lower = 0;
  for (const int bound : VELOCITY_VOLUME_VALUE) {
    // The share of the way through the band: 50 gives 0.5, and 105 gives (105 - 100) / (110 - 100)
    // = 0.5 as well.
    if (velocity <= bound) return static_cast<float>(velocity - lower) / static_cast<float>(bound - lower);
    lower = bound;
  }
  // Reached above 127, since the sets take 121 to 127.
  return 0;
}

void ZirizeConverter::NoteLineEventCallback(const FinishedNote& note) {
  ZirizeNoteInfo tile = NoteOf(note, GetType(note.startVelocity));
  tile.NoteLine = GetKey(note.keyType);
  _zirizeJsonData.ZirizeNoteList.push_back(std::move(tile));
}

void ZirizeConverter::MarkerCallback(const FinishedNote& note, NoteType type) {
  // Note and sound come from the same MIDI note, so the sound starts at relative tick 0. The
  // reference from `emplace_back` is used at once, before the list can grow again.
  Attach(SoundOf(note), _zirizeJsonData.ZirizeNoteList.emplace_back(NoteOf(note, type)));
}

void ZirizeConverter::NoteSoundEventCallback(const FinishedNote& note) {
  _zirizeSoundInfoList.push_back(SoundOf(note));
}

// Start markers may have no length. A faulty note stays in the chart, but as no tick lies within
// it, `PlaceSamples` gives it nothing. The index in the message is the position before sorting.
void ZirizeConverter::CheckNotes(const std::string& midiPath) {
  for (int index = 0; const ZirizeNoteInfo& note : _zirizeJsonData.ZirizeNoteList) {
    if (note.NoteType != NoteType::Start && note.StartTick >= note.EndTick) {
      AddFault(fmt::format("{}번째 노트 상태 불량 StartTick : {} / EndTick : {} / filePath : {}", index,
                           note.StartTick, note.EndTick, midiPath));
    }
    ++index;
  }
}

void ZirizeConverter::PlaceSamples(const std::string& midiPath) {
  auto& notes = _zirizeJsonData.ZirizeNoteList;
  for (int index = 0; const ZirizeSoundInfo& sample : _zirizeSoundInfoList) {
    const std::string name = FXSoundName(sample.Sound);
    engine::console::Info("{} index {} {:.7g}", index++, name, sample.Volume);
    // The first match in the order of adding wins where notes overlap. The end tick is exclusive:
    // a note from 480 to 960 takes a sample at 480 or 959, but not at 960. Only the start of the
    // sample has to lie within the note.
    const auto player = std::ranges::find_if(notes, [&](const ZirizeNoteInfo& note) {
      return note.NoteType != NoteType::Start && note.Channel == sample.Channel &&
             note.StartTick <= sample.StartTick && sample.StartTick < note.EndTick;
    });
    if (player != notes.end()) {
      Attach(sample, *player);
    } else {
      // A sample without a note is reported and left out of the chart.
      AddFault(fmt::format(
          "재생노트가 없음! SoundInfo StartTick : {} / Sound : {} / Volume : {:.7g} / filePath : {}",
          sample.StartTick, name, sample.Volume, midiPath));
    }
  }
}

void ZirizeConverter::AddFault(std::string message) {
  // Logged before the move, which gives the text away.
  engine::console::Error("{}", message);
  _faults.push_back(std::move(message));
}

}  // namespace MIDI
