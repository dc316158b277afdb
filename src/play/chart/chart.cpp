/*
 * Answers questions about a chart: which notes become tiles, how many sound groups a note has and
 * which samples the song uses.
 */
#include "play/chart/chart.h"

#include <algorithm>

namespace Melvo {

bool ZirizeNoteInfo::IsPlayable() const {
  return NoteType == MelvoUtility::NoteType::Normal || NoteType == MelvoUtility::NoteType::Long;
}

int ZirizeNoteInfo::GetSoundGroupCount() const {
  if (NoteType == MelvoUtility::NoteType::Normal) return 1;
  if (NoteType != MelvoUtility::NoteType::Long) return 0;

  int count = 0;
  // A hold of 600 ticks covers rows 0 to 2, the last one only in part. Sounds at 0, 100 and 480
  // fall in rows 0, 0 and 2, which makes 2 groups.
  for (int row = 0; row * kTicksPerRow < Length(); ++row) {
    count += std::ranges::any_of(SoundInfoList, [row](const auto& sound) { return sound.StartsInRow(row); });
  }
  return count;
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
