#include "play/chart/chart.h"

#include <algorithm>
#include <set>

namespace Melvo {

bool ZirizeNoteInfo::IsPlayable() const {
  return NoteType == MelvoUtility::NoteType::Normal || NoteType == MelvoUtility::NoteType::Long;
}

int ZirizeNoteInfo::GetSoundGroupCount() const {
  if (NoteType == MelvoUtility::NoteType::Normal) return 1;
  if (NoteType != MelvoUtility::NoteType::Long) return 0;

  std::set<int> rows;
  for (const ZirizeSoundInfo& sound : SoundInfoList) {
    const int row = sound.StartTick / kTicksPerRow;
    if (sound.StartTick >= 0 && row * kTicksPerRow < Length()) rows.insert(row);
  }
  return static_cast<int>(rows.size());
}

std::vector<FXSound> ZirizeJsonData::GetUseSoundList() const {
  std::vector<FXSound> used;
  for (const ZirizeNoteInfo& note : ZirizeNoteList) {
    for (const ZirizeSoundInfo& sound : note.SoundInfoList) {
      if (std::ranges::find(used, sound.Sound) == used.end()) used.push_back(sound.Sound);
    }
  }
  return used;
}

}  // namespace Melvo
